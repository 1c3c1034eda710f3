#include "screen/backends/window/sdl_library.h"

#include <dlfcn.h>

#include <string>

#include "screen/backend.h"

namespace medref {

namespace {

// SDL 2 has kept this name and its functions' signatures since 2.0.0.
constexpr const char* LibraryName = "libSDL2-2.0.so.0";

SdlLibrary load() {
    // The library stays loaded for the rest of the process: SDL is not made
    // to be unloaded once its video drivers have run.
    void* handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw BackendFailure(std::string("cannot open a window: ") + dlerror());
    }
    SdlLibrary library;
#define MEDREF_SDL_LOOK_UP(name)                                                   \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));      \
    if (library.name == nullptr) {                                                 \
        throw BackendFailure(std::string("cannot open a window: ") + LibraryName + \
                             " has no " #name);                                    \
    }
    MEDREF_SDL_FUNCTIONS(MEDREF_SDL_LOOK_UP)
#undef MEDREF_SDL_LOOK_UP
    return library;
}

}  // namespace

const SdlLibrary& sdl() {
    // A failed load throws out of the initialisation, which is tried again
    // on the next call.
    static const SdlLibrary library = load();
    return library;
}

}  // namespace medref
