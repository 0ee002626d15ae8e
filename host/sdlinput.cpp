/*
 * Turns one SDL event into at most one game input and maps window pixels to design points for the
 * touches. Nothing is kept here between calls: the button state belongs to the caller and passes
 * through fingerDown, so events have to be translated in the order they arrived.
 */
#include "host/sdlinput.h"

#include <algorithm>

namespace host {

void windowToDesign(const ViewMapping& mapping, float px, float py, float& x, float& y) {
    // The smaller ratio lets the whole design fit. A 1280x960 window over a 640x960 design gives
    // scale 1, left 320 and bottom 0, so pixel (320, 960) becomes design point (0, 0).
    float scale = std::min(mapping.windowWidth / mapping.designWidth,
                           mapping.windowHeight / mapping.designHeight);
    // Written as a negation so that a NaN from 0/0 also falls back to 1 before the divisions
    // below.
    if (!(scale > 0)) scale = 1;
    float left = (mapping.windowWidth - mapping.designWidth * scale) / 2;
    float bottom = (mapping.windowHeight - mapping.designHeight * scale) / 2;
    x = (px - left) / scale;
    // Not clamped: a pixel in the letter-box bars gives a point outside the design area.
    y = (mapping.windowHeight - py - bottom) / scale;
}

HostInput translateSdlEvent(const SDL_Event& event, const ViewMapping& mapping, bool& fingerDown) {
    HostInput input;
    auto touch = [&](int phase, int px, int py) {
        input.kind = HostInput::Kind::Touch;
        input.phase = phase;
        windowToDesign(mapping, static_cast<float>(px), static_cast<float>(py), input.x, input.y);
    };
    switch (event.type) {
        case SDL_QUIT:
            input.kind = HostInput::Kind::Quit;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !fingerDown) {
                fingerDown = true;
                touch(1, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && fingerDown) {
                fingerDown = false;
                touch(2, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (fingerDown) touch(3, event.motion.x, event.motion.y);
            break;
        case SDL_TEXTINPUT:
            input.kind = HostInput::Kind::Text;
            input.text = event.text.text;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                input.kind = HostInput::Kind::Return;
            } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
                input.kind = HostInput::Kind::Backspace;
            }
            break;
        default:
            break;
    }
    return input;
}

}  // namespace host
