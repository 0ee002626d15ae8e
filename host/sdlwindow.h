// The host's window on a display (SDL2, a GL ES 2.0 context): the game draws into it, the
// mouse is the finger and the keyboard types into the focused text box.
#pragma once

#include <memory>
#include <string>

namespace engine {
class GLView;
}

namespace host {

class SdlWindow {
public:
    // A window of that size with its GL context current, or null with `error` saying why
    // (no display, no SDL2 in this build, no GL ES context).
    static std::unique_ptr<SdlWindow> open(int width, int height, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Hands the waiting events to the game; `closed` is set when the window was closed.
    // False when the window cannot be used any more.
    bool pump(engine::GLView& view, bool& closed);
    // Shows the frame just drawn.
    void swap();

private:
    SdlWindow() = default;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace host
