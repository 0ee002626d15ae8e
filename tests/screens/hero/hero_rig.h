// The world rig of the hero screens' tests: frames stepped until a condition holds, and the
// factory rows of the screens a hero screen opens lent to journalling test screens for one
// test (put back in TearDown).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/borrowed_rows.h"
#include "support/world.h"

namespace herotest {

class HeroWorldRig : public screenstest::WorldRig {
protected:
    void TearDown() override {
        rows_.restore();
        WorldRig::TearDown();
    }

    // One frame at a time until `done`, at most `frames` frames; whether it held.
    bool runUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            runFrames(1);
        }
        return done();
    }

    // The screen of that factory row writes "<tag>.<hook>" into `journal` during this test.
    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

}  // namespace herotest
