#pragma once

#include <SDL.h>

namespace medref {

// Notices when the X server under the window goes away. Left alone, Xlib
// ends the process from inside whichever call met the broken connection; with
// the watch attached that call returns, lost() turns true, and the display
// reports the loss as a BackendFailure. Only one window is watched at a time.
class X11Watch {
  public:
    X11Watch() = default;
    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;
    ~X11Watch();

    // Does nothing when the window is not on X11.
    void attach(SDL_Window* window);
    bool lost() const;
};

}  // namespace medref
