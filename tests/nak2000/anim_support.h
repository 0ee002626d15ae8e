// What the animation tests share: the fixture files under data/anim on the search path, the
// widget timers stepped by hand, the expectations anim_fixture.py and anim_sim.py compute,
// and a recorder of the animations' handler calls.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/texturecache.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"
#include "python_table.h"

namespace naktest {

// Lines of a script's output read as "key words = numbers" (a key alone has no numbers).
using Rows = std::map<std::string, std::vector<double>>;

inline Rows keyedRows(const std::string& script, const std::string& arguments) {
    Rows rows;
    for (const auto& words : pythonTable(script, arguments)) {
        std::string key;
        size_t i = 0;
        for (; i < words.size() && words[i] != "="; ++i) key += (key.empty() ? "" : " ") + words[i];
        std::vector<double>& values = rows[key];
        for (++i; i < words.size(); ++i) values.push_back(std::stod(words[i]));
    }
    return rows;
}

// anim_fixture.py's reading of a fixture: `kind` is "frames" or "actions".
inline Rows fixtureRows(const std::string& kind, const std::string& folder,
                        const std::string& file) {
    return keyedRows("anim_fixture.py", kind + " " + folder + " " + file);
}

// The keys of `rows` that begin with `prefix`.
inline std::vector<std::string> keysStartingWith(const Rows& rows, const std::string& prefix) {
    std::vector<std::string> keys;
    for (const auto& row : rows) {
        if (row.first.compare(0, prefix.size(), prefix) == 0) keys.push_back(row.first);
    }
    return keys;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({KESRA_TEST_DATA_DIR "/anim/"});
        nak2000::NAK_TimerManager::initTimer(60);
        nak2000::NAK_TimerManager::removeAllTimer();
        nak2000::NAK_TimerManager::setLogicSpeedTimes(1);
    }
    void TearDown() override {
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
        engine::AutoreleasePool::shared().drain();
        nak2000::NAK_TimerManager::removeAllTimer();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }
    // Timer-manager updates, as the frames of the game run them.
    static void updates(int count) {
        for (int i = 0; i < count; ++i) nak2000::NAK_TimerManager::getInstance()->update();
    }
    static engine::Texture2D* textureOf(const std::string& path) {
        return engine::TextureCache::getInstance()->textureForKey(path);
    }

private:
    std::vector<std::string> savedPaths_;
};

// Notes each handler call with the object it was given.
class Recorder : public engine::Ref {
public:
    void onEnterFrame(engine::Ref* sender) { note("frame", sender); }
    void onLastFrame(engine::Ref* sender) { note("last", sender); }
    void onPlayEnd(engine::Ref* sender) { note("end", sender); }
    void onLater(engine::Ref* sender) { note("later", sender); }
    void onLoaded(engine::Ref* sender) { note("loaded", sender); }
    void onLabel(engine::Ref* sender) { note("label", sender); }
    void onNumber(engine::Ref* sender) { note("number", sender); }
    int count(const std::string& what) const {
        int n = 0;
        for (const Call& call : calls) n += call.what == what;
        return n;
    }
    struct Call {
        std::string what;
        engine::Ref* sender;
    };
    std::vector<Call> calls;
    // Run at each call, after it is noted, with its kind.
    std::function<void(const std::string&)> hook;

private:
    void note(const char* what, engine::Ref* sender) {
        calls.push_back(Call{what, sender});
        if (hook) hook(what);
    }
};

template <typename Method>
engine::SelCallFuncO handler(Method method) {
    return static_cast<engine::SelCallFuncO>(method);
}

}  // namespace naktest
