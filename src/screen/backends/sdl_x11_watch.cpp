#include "screen/backends/sdl_x11_watch.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>

#ifdef MEDREF_HAVE_X11
#include <X11/Xlib.h>

#include "screen/backends/sdl_library.h"
#endif

namespace medref {

#ifdef MEDREF_HAVE_X11

namespace {

std::atomic<Display*> watched{nullptr};
std::atomic<bool> connectionLost{false};

// Called by Xlib for every connection that breaks, before its exit handler.
// The window's connection is reported by the display. SDL keeps a second
// connection of its own, which Xlib still ends the process for; that end at
// least says why.
int onIoError(Display* display) {
    if (display != watched.load()) {
        static constexpr char Message[] = "medref: the connection to the X display was lost\n";
        [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, Message, sizeof Message - 1);
    }
    return 0;
}

// Returning instead of exiting leaves the connection marked broken: every
// later Xlib call on it returns at once, and the display, which never waits
// long in one call, sees lost() and ends the run.
void onIoErrorExit(Display* /*display*/, void* /*data*/) {
    connectionLost = true;
}

// Xlib's default handler for protocol errors ends the process. The only ones
// a run meets come from requests still in flight for a window that is being
// closed (an event sent to it as it goes away), which are harmless: ignore them.
int onProtocolError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

}  // namespace

void X11Watch::attach(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (sdl().SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // Xlib is the one SDL's X11 driver loaded; without the exit handler
    // (Xlib before 1.7) there is nothing to watch with.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    const auto setHandler =
        xlib != nullptr
            ? reinterpret_cast<decltype(&XSetIOErrorHandler)>(dlsym(xlib, "XSetIOErrorHandler"))
            : nullptr;
    const auto setErrorHandler =
        xlib != nullptr
            ? reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(xlib, "XSetErrorHandler"))
            : nullptr;
    if (setErrorHandler != nullptr) {
        setErrorHandler(onProtocolError);
    }
    const auto setExitHandler = xlib != nullptr
                                    ? reinterpret_cast<decltype(&XSetIOErrorExitHandler)>(
                                          dlsym(xlib, "XSetIOErrorExitHandler"))
                                    : nullptr;
    if (setHandler == nullptr || setExitHandler == nullptr) {
        return;
    }
    connectionLost = false;
    watched = info.info.x11.display;
    setHandler(onIoError);
    setExitHandler(info.info.x11.display, onIoErrorExit, nullptr);
}

X11Watch::~X11Watch() {
    watched = nullptr;
}

bool X11Watch::lost() const {
    return connectionLost.load();
}

#else

void X11Watch::attach(SDL_Window* /*window*/) {}
X11Watch::~X11Watch() = default;
bool X11Watch::lost() const {
    return false;
}

#endif

}  // namespace medref
