// Gateway replies through the connection's dispatcher with the screens they open shown: the
// game's wiring as the library's entry has it (installUpwardInterfaces: the application
// shell's interfaces, the screen framework, the overlays' layouts, the player data's and the
// handlers' hooks, the battle's and the screens'), a running scene with the screen manager and the
// overlays on it, the widget timers at 60 ticks a second, the placeholder layout files of the
// build folder and the fixture world's pack (tests/world/make_world.py: its tables, records and
// assets) as the resource root, at 640 x 960. The frames run undrawn, with no GL view: nothing
// is drawn and no texture is uploaded, but every screen a reply opens is built, shown and
// stepped. Each command of the input is handed to the connection's per-frame entry in the
// game phase, then two frames run; after the input every screen is removed and released.
// Nothing may read outside a command, crash or hang, whatever the bytes.
//
// Input: the records of replies.h. tools/fuzz.sh writes the world into
// build-fuzz/generated/screen_replies-world and makes the seeds from its replies
// (fuzz/seeds/make_screen_replies_seeds.py); the target refuses to start without the world.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/appstartup.h"
#include "config/configinit.h"
#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "engine/io/fileutils.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/text/labelttf.h"
#include "manager/player/gameconfig.h"
#include "nak2000/timers/nak_timermanager.h"
#include "replies.h"
#include "scratch.h"
#include "screens/startup/gamestartup.h"
#include "ui/uimanager.h"
#include "ui/uistartup.h"

namespace {

const std::string kWorldPack = std::string(KESRA_FUZZ_GENERATED) + "/screen_replies-world/pack/";
const std::string kSamples = std::string(KESRA_LAYOUT_SAMPLES) + "/";

// Frames after each reply (the screen it opens is built and its timers start) and after the
// input (a removed screen is released four widget-timer ticks later).
constexpr int kFramesPerReply = 2;
constexpr int kFramesToRelease = 6;

void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

// The world's pack as the game loads it: the server configuration, the zone list, the
// base-data tables and the configuration records.
bool loadWorld() {
    ORVConfig* config = ORVConfig::instance();
    config->loadSystemFile();
    if (!config->loadLocalQarXml()) return false;
    config->loadZoneListXML();
    if (!Table_Manager::sharedDirector()->loadTxt("settings")) return false;
    config::init(&gameconfig::load_xml);
    return !config::remindstring().string.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!engine::FileUtils::getInstance()->isFileExist(kWorldPack + "config/qar.xml")) {
        fprintf(stderr,
                "screen_replies: no fixture world in %s: run tools/fuzz.sh screen_replies\n",
                kWorldPack.c_str());
        exit(1);
    }
    // The handlers and the player data store settings in the writable folder: the target's own.
    engine::FileUtils::getInstance()->setWritablePath(fuzz::scratchFolder());
    installUpwardInterfaces();
    engine::LabelTTF::setDefaultFontFile(kDefaultFontFile);
    engine::FileUtils::getInstance()->setSearchPaths({kWorldPack, kSamples});
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(640, 960);
    director->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    director->setDrawing(false);
    if (!loadWorld()) {
        fprintf(stderr, "screen_replies: the fixture world in %s does not load\n",
                kWorldPack.c_str());
        exit(1);
    }
    nak2000::NAK_TimerManager::initTimer(60);
    nak2000::NAK_TimerManager::getInstance()->startTimer();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    attachOverlays(scene);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built after the hooks, as the game builds it: the handlers' init reaches the screens.
    static fuzz::QuietConnection connection;
    fuzz::feedReplies(connection, data, size, [] { runFrames(kFramesPerReply); });
    UIManager::sharedDirector()->removeAll();
    runFrames(kFramesToRelease);
    return 0;
}
