/*
 * Opens one SDL window with a GL ES 2.0 context, passes its events to the engine and shows the
 * frames drawn. The window, the context and the button state sit in State, which open fills, pump
 * and swap use, and the destructor takes down. Touches go to the director's dispatcher, typed text
 * and keys to the focused edit box. Without KESRA_HAVE_SDL2 the same class is built from stubs,
 * and open always fails.
 */
#include "host/sdlwindow.h"

#include <cstdlib>

#include "engine/render/glview.h"

#ifdef KESRA_HAVE_SDL2
#include <SDL2/SDL.h>

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/ui/editbox.h"
#include "host/sdlinput.h"
#endif

namespace host {

#ifdef KESRA_HAVE_SDL2

// fingerDown outlives a single pump, so a drag that spans several frames still counts as one
// touch.
struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool fingerDown = false;
};

std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, std::string& error) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset. One of the two is enough.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    // The engine's view draws into the context current through EGL; on X11 SDL makes a GLX
    // one unless told otherwise, and the view then finds no context. Set before the video
    // subsystem starts, over any environment setting, since a GLX context cannot work here.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display could be opened: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> made(new SdlWindow());
    // From here on an early return destroys `made`, and the destructor releases whatever exists by
    // then. The error text is copied from SDL_GetError before that happens.
    made->state_ = std::make_unique<State>();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    made->state_->window = SDL_CreateWindow("kesra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!made->state_->window) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        return nullptr;
    }
    // Creating the context also makes it current on this thread.
    made->state_->context = SDL_GL_CreateContext(made->state_->window);
    if (!made->state_->context) {
        error = std::string("no GL ES 2.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_StartTextInput();
    return made;
}

SdlWindow::~SdlWindow() {
    if (!state_) return;
    // The context goes before its window, and both before SDL_Quit shuts the library down.
    if (state_->context) SDL_GL_DeleteContext(state_->context);
    if (state_->window) SDL_DestroyWindow(state_->window);
    SDL_Quit();
}

bool SdlWindow::pump(engine::GLView& view, bool& closed) {
    (void)view;
    engine::Director* director = engine::Director::getInstance();
    engine::Size design = director->getWinSize();
    engine::Size frame = director->getFrameSize();
    // Built anew on each call, so a changed frame or design size applies from the next pump.
    ViewMapping mapping{frame.width, frame.height, design.width, design.height};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HostInput input = translateSdlEvent(event, mapping, state_->fingerDown);
        // Looked up for each event, since a touch handled earlier in this loop may have moved the
        // focus.
        engine::EditBox* box = engine::EditBox::getFocused();
        switch (input.kind) {
            case HostInput::Kind::Quit:
                // The loop goes on, so events queued behind the close are still delivered.
                // `closed` is never reset here; the caller has to start it at false.
                closed = true;
                break;
            case HostInput::Kind::Touch:
                director->getTouchDispatcher()->injectTouch(input.phase, 0, input.x, input.y);
                break;
            case HostInput::Kind::Text:
                if (box) box->insertText(input.text);
                break;
            case HostInput::Kind::Return:
                if (box) box->pressReturn();
                break;
            case HostInput::Kind::Backspace:
                if (box) box->deleteBackward();
                break;
            case HostInput::Kind::None:
                break;
        }
    }
    return true;
}

void SdlWindow::swap() {
    SDL_GL_SwapWindow(state_->window);
}

#else

// Still has to be a complete type: the unique_ptr member deletes it in the destructor below.
struct SdlWindow::State {};

std::unique_ptr<SdlWindow> SdlWindow::open(int, int, std::string& error) {
    error = "this build has no window support (install libsdl2-dev and configure again)";
    return nullptr;
}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::pump(engine::GLView&, bool&) {
    return false;
}

void SdlWindow::swap() {}

#endif

}  // namespace host
