// The window's events as the game's input, without a display: mouse as the one finger in
// design points (letter-boxed, y upwards), typed text, return, backspace and closing.
#ifdef KESRA_HAVE_SDL2
#include "host/sdlinput.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using host::HostInput;

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Event key(SDL_Keycode code) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

TEST(SdlInput, WindowPixelsBecomeDesignPoints) {
    struct Case {
        host::ViewMapping mapping;
        float px, py, x, y;
    };
    // 640x960 shown in 640x960: y turns upwards. In 320x480: half size. In 800x960: the
    // design is 640 wide at scale 1 with 80 pixels of border on each side. In 640x1280:
    // scale 1, 160 pixels above and below.
    const Case cases[] = {
        {{640, 960, 640, 960}, 0, 0, 0, 960},      {{640, 960, 640, 960}, 320, 480, 320, 480},
        {{640, 960, 640, 960}, 100, 900, 100, 60}, {{320, 480, 640, 960}, 50, 100, 100, 760},
        {{800, 960, 640, 960}, 80, 960, 0, 0},     {{800, 960, 640, 960}, 400, 480, 320, 480},
        {{640, 1280, 640, 960}, 10, 160, 10, 960}, {{640, 1280, 640, 960}, 10, 1120, 10, 0},
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        host::windowToDesign(c.mapping, c.px, c.py, x, y);
        EXPECT_FLOAT_EQ(c.x, x) << c.px << "," << c.py;
        EXPECT_FLOAT_EQ(c.y, y) << c.px << "," << c.py;
    }
}

TEST(SdlInput, TheLeftButtonIsTheFinger) {
    host::ViewMapping mapping{640, 960, 640, 960};
    bool down = false;
    // A motion before any press is no touch.
    EXPECT_EQ(HostInput::Kind::None,
              host::translateSdlEvent(mouse(SDL_MOUSEMOTION, 5, 5), mapping, down).kind);
    HostInput began = host::translateSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 100, 900), mapping, down);
    EXPECT_EQ(HostInput::Kind::Touch, began.kind);
    EXPECT_EQ(1, began.phase);
    EXPECT_FLOAT_EQ(100, began.x);
    EXPECT_FLOAT_EQ(60, began.y);
    EXPECT_TRUE(down);
    // A second press while down, and the right button, start nothing.
    EXPECT_EQ(HostInput::Kind::None,
              host::translateSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 1, 1), mapping, down).kind);
    EXPECT_EQ(
        HostInput::Kind::None,
        host::translateSdlEvent(mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT), mapping, down)
            .kind);
    HostInput moved = host::translateSdlEvent(mouse(SDL_MOUSEMOTION, 200, 800), mapping, down);
    EXPECT_EQ(3, moved.phase);
    EXPECT_FLOAT_EQ(160, moved.y);
    HostInput ended = host::translateSdlEvent(mouse(SDL_MOUSEBUTTONUP, 210, 790), mapping, down);
    EXPECT_EQ(2, ended.phase);
    EXPECT_FLOAT_EQ(210, ended.x);
    EXPECT_FALSE(down);
    // A release after the end is no touch.
    EXPECT_EQ(HostInput::Kind::None,
              host::translateSdlEvent(mouse(SDL_MOUSEBUTTONUP, 210, 790), mapping, down).kind);
}

TEST(SdlInput, KeyboardAndWindow) {
    host::ViewMapping mapping;
    bool down = false;
    SDL_Event text;
    std::memset(&text, 0, sizeof text);
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "林a");
    HostInput typed = host::translateSdlEvent(text, mapping, down);
    EXPECT_EQ(HostInput::Kind::Text, typed.kind);
    EXPECT_EQ("林a", typed.text);
    EXPECT_EQ(HostInput::Kind::Return,
              host::translateSdlEvent(key(SDLK_RETURN), mapping, down).kind);
    EXPECT_EQ(HostInput::Kind::Return,
              host::translateSdlEvent(key(SDLK_KP_ENTER), mapping, down).kind);
    EXPECT_EQ(HostInput::Kind::Backspace,
              host::translateSdlEvent(key(SDLK_BACKSPACE), mapping, down).kind);
    EXPECT_EQ(HostInput::Kind::None, host::translateSdlEvent(key(SDLK_a), mapping, down).kind);
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    EXPECT_EQ(HostInput::Kind::Quit, host::translateSdlEvent(quit, mapping, down).kind);
}

}  // namespace
#endif
