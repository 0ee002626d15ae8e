// The window's mouse and keyboard as the game's input: a pure translation of one SDL event
// into a touch (in design points), typed text or a key, so that it can be tested without a
// display. The left mouse button is the one finger.
#pragma once

#include <SDL2/SDL_events.h>

#include <string>

namespace host {

// How window pixels map to design points: the whole design area shown in the window, scaled
// evenly and centred (letter-boxed); design y grows upwards, window y downwards.
struct ViewMapping {
    float windowWidth = 640;
    float windowHeight = 960;
    float designWidth = 640;
    float designHeight = 960;
};

struct HostInput {
    enum class Kind { None, Touch, Text, Return, Backspace, Quit };
    Kind kind = Kind::None;
    int phase = 0;  // touches: 1 began, 2 ended, 3 moved
    float x = 0;    // touches: design points
    float y = 0;
    std::string text;  // typed text, UTF-8
};

// The design point under window pixel (px, py).
void windowToDesign(const ViewMapping& mapping, float px, float py, float& x, float& y);

// One event. `fingerDown` is the left button's state, read and updated: a motion counts
// only while it is down, a release only after a press. Events the game has no use for give
// Kind::None.
HostInput translateSdlEvent(const SDL_Event& event, const ViewMapping& mapping, bool& fingerDown);

}  // namespace host
