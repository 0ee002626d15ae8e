// A screen fixture's run (host/fixturerunner.h).
#include "host/fixturerunner.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "battle/flow/battlescene.h"
#include "engine/io/userdefault.h"
#include "engine/render/glrenderer.h"
#include "engine/render/glview.h"
#include "engine/render/image.h"
#include "host/heapcount.h"
#include "host/scriptrunner.h"
#include "host/startwatch.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "net/cmdhandler.h"
#include "net/gametime.h"
#include "net/screenparams.h"
#include "proto/message.pb.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/dialogs/announceparam.h"
#include "screens/login/logincompoment.h"
#include "screens/rewards/superstonecomponentparam.h"
#include "ui/screenparamspara.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace host {

namespace {

// Wall-clock limits of the start (the update fetches hundreds of files) and of the login.
constexpr int kStartSeconds = 180;
// Counted anew from the moment the login is sent, so a slow start takes nothing away from it.
constexpr int kLoginSeconds = 120;
// One second of frames: every show effect of the screens ends within it.
constexpr int kSettleFrames = 60;
// Half a second of frames after the user data, for the world's pushes that follow it (the
// hero bag) to be handled before the screen shows.
constexpr int kPushFrames = 30;

// The atlas's frames after a hide (the hide effects end within 0.15 s), after a remove
// (the screen is released four timer ticks later), and after each of the openings that
// follow the first (their show effects end within 0.15 s; the memory is read at the end).
constexpr int kHideFrames = 12;
constexpr int kRemoveFrames = 6;
constexpr int kReopenFrames = 12;
// The first opening, the one that is pictured, is not among these.
constexpr int kReopenings = 3;

// A fixture's world request as a message of the generated pool; null, with `error` saying why,
// for a type the program does not know or a text that does not parse.
std::unique_ptr<google::protobuf::Message> requestMessage(
    const host::ScreenFixture::Request& request, std::string& error) {
    // Types are found by their full name, package included, such as msg.reward_data. An unknown
    // name gives a null type and with it a null prototype, so the one test below covers both.
    const google::protobuf::Descriptor* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(request.type);
    const google::protobuf::Message* prototype =
        type ? google::protobuf::MessageFactory::generated_factory()->GetPrototype(type) : nullptr;
    if (!prototype) {
        error = "there is no message type \"" + request.type + "\"";
        return nullptr;
    }
    // The prototype belongs to the factory; New makes a separate message that the caller owns. An
    // empty text is accepted for a type without required fields and gives a message with nothing
    // set.
    std::unique_ptr<google::protobuf::Message> message(prototype->New());
    if (!google::protobuf::TextFormat::ParseFromString(request.message, message.get())) {
        error = "the request \"" + request.message + "\" is no " + request.type;
        return nullptr;
    }
    return message;
}

// Processor time of the calling thread, so waiting for the display or sleeping does not count.
// Only the difference of two readings taken on the same thread means anything.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The process's resident memory in kB (/proc/self/statm), 0 when it cannot be read.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // The file counts in pages: with pages of 4096 bytes, 2500 resident pages are 2500 * 4 = 10000
    // kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The allocator's bytes in use and, where the host counts them, the game's own (operator
// new), so the atlas can tell the game's growth from the GL driver's and the C libraries'.
void printHeap(const std::string& after) {
    std::printf("kesra: atlas: malloc %zu kB after %s\n", hostheap::mallocBytes() / 1024,
                after.c_str());
    if (hostheap::counting())
        std::printf("kesra: atlas: game heap %zu kB after %s\n", hostheap::gameBytes() / 1024,
                    after.c_str());
}

// The names of the screens the screen manager holds that are shown.
std::vector<std::string> shownScreens() {
    // Screens that are held but hidden are left out. show takes this list as the baseline, and
    // afterRemove compares a later one with it.
    std::vector<std::string> names;
    for (UICompoment* screen : UIManager::sharedDirector()->getComponents())
        if (screen->isVisible()) names.push_back(screen->getUIName());
    return names;
}

// Whether the frame just drawn holds one colour only.
bool singleColour(engine::GLView& view) {
    drawForPicture();
    engine::Image* frame = view.getRenderer()->captureFrame();
    if (frame == nullptr) return false;
    const uint8_t* pixels = frame->getData().data();
    // Four bytes a pixel, all of them compared with the first pixel's. The loop leaves at the
    // first difference, so only a frame of one colour is read to its end.
    const size_t count = frame->getData().size() / 4;
    for (size_t i = 1; i < count; ++i)
        if (std::memcmp(pixels, pixels + i * 4, 4) != 0) return false;
    return true;
}

// The connection's block with the fixture's reward record, as the reward boxes get it.
UIComponentPara* rewardBlock(const host::ScreenFixture::Block& values) {
    // Heroes, equipment and materials each have their own list and need only an id and a count;
    // the common items also carry their type. The record is shared with the params, so it does not
    // end with this function.
    auto reward = std::make_shared<msg::reward_data>();
    for (const auto& [id, count] : values.heroes) {
        msg::reward_hero* entry = reward->add_hero_list();
        entry->set_baseid(id);
        entry->set_num(count);
    }
    for (const auto& [id, count] : values.equipment) {
        msg::reward_equip* entry = reward->add_equip_list();
        entry->set_baseid(id);
        entry->set_num(count);
    }
    for (const auto& [id, count] : values.materials) {
        msg::reward_material* entry = reward->add_material_list();
        entry->set_baseid(id);
        entry->set_num(count);
    }
    for (const auto& [type, id, count] : values.common) {
        msg::comm_item_data* entry = reward->add_comm_list();
        entry->set_itemtype(type);
        entry->set_itemid(id);
        entry->set_itemnum(count);
    }
    ScreenParams params;
    params.reward = reward;
    return ScreenParamsPara::create(params);
}

// The card option screen's block with the fixture's card selection.
UIComponentPara* cardSelectBlock(const host::ScreenFixture::Block& values) {
    auto* block = new CardSelectComponentPara();
    block->optionMode = values.optionMode;
    block->itemType = values.itemType;
    block->targetCardId = values.targetCardId;
    block->cardIds = values.cardIds;
    return block;
}

// The offers go in as type, id and count, in the order the fixture lists them.
UIComponentPara* superStoneBlock(const host::ScreenFixture::Block& values) {
    auto* block = new SuperStoneComponentParam();
    for (const auto& [type, id, count] : values.offers) block->addItem({type, id, count});
    return block;
}

// The announcement board's block with the fixture's records, checked when it was read.
UIComponentPara* announceBlock(const host::ScreenFixture::Block& values) {
    auto* block = new AnnounceParam();
    google::protobuf::TextFormat::ParseFromString(values.announce, &block->get_announce_data());
    return block;
}

// The connection's block with the fixture's cards, as the random-card reply builds it.
UIComponentPara* cardsBlock(const host::ScreenFixture::Block& values) {
    ScreenParams params;
    params.mode = values.cardMode;
    params.displayNumber = values.cardTips;
    params.intParam = values.intValue;
    for (const auto& [type, id] : values.cards) params.cards.push_back({type, id});
    return ScreenParamsPara::create(params);
}

// The result screen's block as the battle's end builds it.
UIComponentPara* battleResultBlock(const host::ScreenFixture::Block& values) {
    // One flag of the fixture sets both `win` and `levelResult`, so a fixture cannot make the two
    // differ.
    auto* block = new BattleResultComponentParam();
    block->questId = values.resultQuest;
    block->battleType = values.resultType;
    block->win = values.resultWin ? 1 : 0;
    block->levelResult = values.resultWin ? 1 : 0;
    block->starLevel = values.resultStars;
    block->skipped = values.resultSkipped ? 1 : 0;
    return block;
}

}  // namespace

// Checks everything that can be checked before the game runs, so a mistake in the fixture shows at
// once and not after a start and a login that take minutes. Returns 0 when the fixture can be used
// and 1 after printing the reason. `fixture` may already be filled when a later check fails, so
// the caller has to go by the result.
int loadScreenFixture(const std::string& path, host::ScreenFixture& fixture) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "kesra: cannot read the screen fixture %s\n", path.c_str());
        return 1;
    }
    std::stringstream source;
    source << file.rdbuf();
    std::string error;
    if (!host::parseScreenFixture(source.str(), path, fixture, error)) {
        std::fprintf(stderr, "kesra: %s\n", error.c_str());
        return 1;
    }
    const std::string controller = UICompomentCreater::controllerClassOf(fixture.screen);
    if (controller.empty()) {
        std::fprintf(stderr, "kesra: %s: there is no screen named \"%s\"\n", path.c_str(),
                     fixture.screen.c_str());
        return 1;
    }
    // A screen may have a controller class by name and still not be among the built ones; the two
    // cases get different messages, so that a misspelt name is told apart from a screen that is
    // still to come.
    const std::vector<std::string> built = UICompomentCreater::builtScreens();
    if (std::find(built.begin(), built.end(), fixture.screen) == built.end()) {
        std::fprintf(stderr, "kesra: %s: the screen \"%s\" is not built yet (no controller %s)\n",
                     path.c_str(), fixture.screen.c_str(), controller.c_str());
        return 1;
    }
    msg::announcement_data records;
    if (fixture.block.hasAnnounce &&
        !google::protobuf::TextFormat::ParseFromString(fixture.block.announce, &records)) {
        std::fprintf(stderr, "kesra: %s: the block's \"announce\" is no msg.announcement_data\n",
                     path.c_str());
        return 1;
    }
    // The parsed message is thrown away here and made again in sendRequests, which passes over a
    // request that does not parse without a word. This is the place where such a request is
    // reported.
    for (const host::ScreenFixture::Request& request : fixture.requests) {
        std::string error;
        // A fixed-layout command was checked whole when the file was read.
        if (request.command == 0 && !requestMessage(request, error)) {
            std::fprintf(stderr, "kesra: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}

// Each value is stored through the setter of its kind, and the settings are flushed once after the
// last. A fixture without settings returns before it asks for the UserDefault instance.
void writeFixtureSettings(const host::ScreenFixture& fixture) {
    if (fixture.settings.empty()) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const host::ScreenFixture::Setting& setting : fixture.settings) {
        switch (setting.kind) {
            case host::ScreenFixture::Setting::Kind::Text:
                settings->setString(setting.key, setting.text);
                break;
            case host::ScreenFixture::Setting::Kind::Number:
                settings->setInt(setting.key, setting.number);
                break;
            case host::ScreenFixture::Setting::Kind::Flag:
                settings->setBool(setting.key, setting.flag);
                break;
        }
    }
    settings->flush();
}

// The three output files share one base: the directory, the screen's file name and the size, as in
// "out/NAME_960x640" with .png, .txt and .boxes added. The limit for the start runs from here, so
// the runner should be built just before the game starts.
FixtureRunner::FixtureRunner(host::ScreenFixture fixture, const Options& options)
    : fixture_(std::move(fixture)), options_(options) {
    const std::string base = options.out + "/" + host::screenFileName(fixture_.screen) + "_" +
                             std::to_string(options.width) + "x" + std::to_string(options.height);
    shotPath_ = base + ".png";
    dumpPath_ = base + ".txt";
    boxesPath_ = base + ".boxes";
    restartClock(kStartSeconds);
}

// Moves the run through the phases that wait for the game itself, Start and Login. While the
// condition is not met, expire returns without effect until the time is up, and the next frame
// asks again. Once show has run, afterFrame does the pacing by counting frames.
void FixtureRunner::beforeFrame(const StartWatch& watch) {
    switch (phase_) {
        case Phase::Start:
            if (!watch.startFinished()) return expire("the start did not finish");
            // Reached once, because both ways on from here leave the Start phase.
            LoginCompoment::loadFirstLoginData();
            if (fixture_.login) {
                loginWith(options_.loginAccount, options_.loginPassword, options_.loginZone);
                restartClock(kLoginSeconds);
                phase_ = Phase::Login;
                return;
            }
            show();
            return;
        case Phase::Login:
            if (!watch.inGame()) return expire("the login did not reach the game");
            // The requests go out on the first frame in the game and the screen opens on the 30th,
            // so the replies have the frames between to arrive and be handled. Showing earlier
            // could open the screen on data that is not there yet.
            if (++inGameFrames_ == 1) sendRequests();
            if (inGameFrames_ < kPushFrames) return;
            show();
            return;
        case Phase::Settle:
        case Phase::Hiding:
        case Phase::Removing:
        case Phase::Reopened:
        case Phase::Rehiding:
        case Phase::Reremoving:
        case Phase::Done:
            return;
    }
}

// Runs the phases that are counted in frames. A plain fixture ends after Settle with its picture;
// an atlas run goes on through Hiding and Removing, then goes round Reopened, Rehiding and
// Reremoving until the reopenings are done.
void FixtureRunner::afterFrame(engine::GLView& view) {
    // Measured once, from the return of the show call to the end of the frame in which the screen
    // opened.
    if (firstFrame_) {
        firstFrame_ = false;
        frameMs_ = threadCpuMs() - afterShowMs_;
    }
    // A wait of 12 returns on eleven calls and lets the twelfth through. Zero means no wait, which
    // is how Settle passes: it has its own counter.
    if (waitFrames_ > 0 && --waitFrames_ > 0) return;
    switch (phase_) {
        case Phase::Settle:
            // The screens to close go one second after the opening, and the rest of the time is
            // left for what follows. With 3 seconds the count starts at 180 and this fires at 120,
            // after 60 frames. With 1 second it fires at 0, and the picture is taken in the same
            // frame.
            if (--settleFrames_ == kSettleFrames * (fixture_.seconds - 1) && !closed()) return;
            if (settleFrames_ > 0) return;
            picture(view);
            return;
        case Phase::Hiding:
            afterHide();
            return;
        case Phase::Removing:
            afterRemove();
            return;
        case Phase::Reopened:
            UIManager::sharedDirector()->hide(fixture_.screen);
            next(Phase::Rehiding, kHideFrames);
            return;
        case Phase::Rehiding:
            UIManager::sharedDirector()->remove(fixture_.screen);
            for (const std::string& name : fixture_.opens)
                UIManager::sharedDirector()->remove(name);
            next(Phase::Reremoving, kRemoveFrames);
            return;
        case Phase::Reremoving:
            // afterRemove has already started the first reopening with the count at 0. Here it
            // becomes 1 and 2, each starting another round, and at 3 the memory is printed and the
            // run ends: three rounds in all.
            if (++reopenings_ < kReopenings) {
                showScreen();
                next(Phase::Reopened, kReopenFrames);
                return;
            }
            std::printf("kesra: atlas: resident %ld kB after %d more openings\n", residentKb(),
                        kReopenings);
            printHeap(std::to_string(kReopenings) + " more openings");
            phase_ = Phase::Done;
            return;
        case Phase::Start:
        case Phase::Login:
        case Phase::Done:
            return;
    }
}

// Removes the screens the fixture wants closed, in its order. The first one that is not shown
// fails the run and ends it, and those removed before it stay removed. An empty list gives true,
// so a fixture that closes nothing simply goes on.
bool FixtureRunner::closed() {
    UIManager* manager = UIManager::sharedDirector();
    for (const std::string& name : fixture_.closes) {
        if (!manager->isShow(name)) {
            std::fprintf(stderr, "kesra: screen fixture: the screen \"%s\" to close is not shown\n",
                         name.c_str());
            failed_ = true;
            phase_ = Phase::Done;
            return false;
        }
        std::printf("kesra: screen fixture: closed %s\n", name.c_str());
        manager->remove(name);
    }
    return true;
}

// The wait starts with the following frame, because afterFrame has already dealt with its counter
// for the current one.
void FixtureRunner::next(Phase phase, int frames) {
    phase_ = phase;
    waitFrames_ = frames;
}

// Done is set first, so that every early return below ends the run. Only an atlas run whose files
// were all written replaces it, with Hiding at the end.
void FixtureRunner::picture(engine::GLView& view) {
    phase_ = Phase::Done;
    UIManager* manager = UIManager::sharedDirector();
    // Asked only now, after the settling, so a screen that opened and then closed itself counts as
    // not shown too.
    if (!manager->isShow(fixture_.screen)) {
        std::fprintf(stderr, "kesra: screen fixture: the screen \"%s\" did not show\n",
                     fixture_.screen.c_str());
        failed_ = true;
        return;
    }
    drawForPicture();
    if (!view.getRenderer()->saveScreenshot(shotPath_)) {
        std::fprintf(stderr, "kesra: screen fixture: cannot write %s\n", shotPath_.c_str());
        failed_ = true;
    }
    // Tried even when the screenshot failed, so one run reports every file that cannot be written.
    if (!writeDump(dumpPath_)) {
        std::fprintf(stderr, "kesra: screen fixture: cannot write %s\n", dumpPath_.c_str());
        failed_ = true;
    }
    // The atlas checks what a viewer reads from where the texts are drawn.
    if (options_.atlas && !writeDump(boxesPath_, uiprobe::dumpTextBoxes())) {
        std::fprintf(stderr, "kesra: screen fixture: cannot write %s\n", boxesPath_.c_str());
        failed_ = true;
    }
    if (failed_) return;
    std::printf("kesra: screen fixture: %s and %s written\n", shotPath_.c_str(), dumpPath_.c_str());
    if (!options_.atlas) return;
    std::printf(
        "kesra: atlas: opened in %.3f ms (the show call %.3f ms, its first frame %.3f "
        "ms)\n",
        showMs_ + frameMs_, showMs_, frameMs_);
    // This and the unfinished effect below are only printed for the atlas to judge; neither fails
    // the run.
    if (singleColour(view)) std::printf("kesra: atlas: the picture is a single colour\n");
    // The show effects run on the screen's own node; one still running has not ended.
    UICompoment* screen = manager->findComponentByName(fixture_.screen);
    if (screen != nullptr && screen->numberOfRunningActions() > 0)
        std::printf("kesra: atlas: the show effect has not ended\n");
    manager->hide(fixture_.screen);
    next(Phase::Hiding, kHideFrames);
}

// Some screens leave the manager when they are hidden and others stay for the next opening; the
// lookup before the removal tells which. It has to come first, since after remove the two could no
// longer be told apart. The screens the fixture names in `opens` go as well, so that they are not
// reported as left behind.
void FixtureRunner::afterHide() {
    UIManager* manager = UIManager::sharedDirector();
    const bool kept = manager->findComponentByName(fixture_.screen) != nullptr;
    std::printf("kesra: atlas: hidden, %s\n", kept ? "kept" : "removed itself");
    manager->remove(fixture_.screen);
    for (const std::string& name : fixture_.opens) manager->remove(name);
    next(Phase::Removing, kRemoveFrames);
}

void FixtureRunner::afterRemove() {
    if (UIManager::sharedDirector()->findComponentByName(fixture_.screen) != nullptr)
        std::printf("kesra: atlas: still held after its removal\n");
    // Compared by name with the screens shown just before the opening, so what the game already
    // had on display is not blamed on this screen.
    for (const std::string& name : shownScreens()) {
        if (std::find(baseScreens_.begin(), baseScreens_.end(), name) == baseScreens_.end())
            std::printf("kesra: atlas: left shown: %s\n", name.c_str());
    }
    // The first of two readings. The second follows after three more rounds, so their difference
    // is the growth of those rounds: 3000 kB more would be 1000 kB for each.
    std::printf("kesra: atlas: resident %ld kB after the row\n", residentKb());
    printHeap("the row");
    // Output to a pipe or a file is buffered; flushed here, the lines so far survive even if a
    // reopening ends the process.
    std::fflush(stdout);
    reopenings_ = 0;
    showScreen();
    next(Phase::Reopened, kReopenFrames);
}

// Sends the requests in the fixture's order. A command number other than 0 marks a fixed-layout
// command made of raw bytes; 0 marks a protobuf message given as text.
void FixtureRunner::sendRequests() {
    for (const host::ScreenFixture::Request& request : fixture_.requests) {
        if (request.command != 0) {
            // The id, a time stamp the connection writes, then the fixture's bytes.
            std::vector<uint8_t> command(6, 0);
            // The low byte comes first: 0x1203 is sent as 0x03, 0x12. The four bytes after it stay
            // zero until the time stamp is written, so the fixture's own bytes begin at offset 6.
            command[0] = static_cast<uint8_t>(request.command & 0xff);
            command[1] = static_cast<uint8_t>(request.command >> 8);
            command.insert(command.end(), request.bytes.begin(), request.bytes.end());
            CmdHandler::getInstance()->sendcmd(command.data(),
                                               static_cast<uint32_t>(command.size()));
            continue;
        }
        std::string error;
        if (std::unique_ptr<google::protobuf::Message> message = requestMessage(request, error))
            CmdHandler::getInstance()->send_protomsg(*message);
    }
}

// Puts the game into the state the fixture asks for, then opens the screen and starts the counters
// for Settle. The state has to come first, because a screen may read it while it opens. A zero
// section, sweep level, difficulty, hero or clock offset leaves what the game has.
void FixtureRunner::show() {
    if (fixture_.alone) UIManager::sharedDirector()->hideAllComponent();
    if (fixture_.section != 0) {
        FubenManager* dungeons = FubenManager::getInstance();
        SectionInfo* section = dungeons->getSectionInfo(fixture_.section);
        // Ends the run before anything opens, since the picture would otherwise show the wrong
        // section or none.
        if (section == nullptr) {
            std::fprintf(stderr, "kesra: screen fixture: the world has no section %d\n",
                         fixture_.section);
            failed_ = true;
            phase_ = Phase::Done;
            return;
        }
        dungeons->currentSection = section;
    }
    if (fixture_.sweepLevel != 0) FubenManager::getInstance()->saoDangLevelId = fixture_.sweepLevel;
    if (fixture_.towerDifficulty != 0)
        FubenManager::getInstance()->newTowerDifficulty = fixture_.towerDifficulty;
    if (fixture_.hero != 0) MainCharacter::getInstance()->set_select_hero_thisid(fixture_.hero);
    // Taken after the other screens were hidden and before this one opens, so neither counts as
    // part of the baseline wrongly.
    baseScreens_ = shownScreens();
    // The atlas's clock runs from here (frameClock), a fixture's "later" on from the login's.
    if (fixture_.later != 0) {
        gClockLater.store(fixture_.later);
        if (!options_.atlas) GameTime::setDeviceClock(laterSystemClock);
    }
    gFramesAtShow.store(gFramesRun.load());
    const double before = threadCpuMs();
    showScreen();
    // One reading serves twice: it ends the time of the show call and starts that of the first
    // frame, so nothing between the two is lost or counted double.
    afterShowMs_ = threadCpuMs();
    showMs_ = afterShowMs_ - before;
    firstFrame_ = true;
    settleFrames_ = kSettleFrames * fixture_.seconds;
    phase_ = Phase::Settle;
}

// Used for the first opening and for each reopening, with a block built anew every time, so a
// later round does not depend on what an earlier one did to its block. A fixture without a block
// passes null.
void FixtureRunner::showScreen() {
    UIComponentPara* block = nullptr;
    if (fixture_.hasBlock) {
        const host::ScreenFixture::Block& values = fixture_.block;
        // The first kind that is set wins: a fixture with both a reward and cards gets the reward
        // block. With none set, a plain block carries just the general values.
        if (values.hasReward)
            block = rewardBlock(values);
        else if (values.hasCardSelect)
            block = cardSelectBlock(values);
        else if (values.hasSuperStone)
            block = superStoneBlock(values);
        else if (values.hasCards)
            block = cardsBlock(values);
        else if (values.hasAnnounce)
            block = announceBlock(values);
        else if (values.hasResult)
            block = battleResultBlock(values);
        else
            block = new UIComponentPara();
        // Set on every kind of block after it is built, so these values hold for the special
        // blocks as well.
        block->setIntParam(values.intValue);
        block->setUInt32Param(values.uintValue);
        block->setUInt64Param(values.uint64Value);
        block->setStringparam(values.text);
        block->setBoolParam(values.flag);
        for (int i = 0; i < UIComponentPara::kUInt32ListSize; ++i)
            block->set_uint32ParamVecValue(i, values.list[static_cast<size_t>(i)]);
    }
    UIManager* manager = UIManager::sharedDirector();
    // Only the component layer takes the fixture's `record`; for an alert or a module it has no
    // effect.
    switch (fixture_.layer) {
        case host::ScreenFixture::Layer::Component:
            manager->show(fixture_.screen, fixture_.z, block, fixture_.record);
            break;
        case host::ScreenFixture::Layer::Alert:
            manager->showAlert(fixture_.screen, fixture_.z, block, nullptr);
            break;
        case host::ScreenFixture::Layer::Module:
            manager->showModule(fixture_.screen, fixture_.z, block);
            break;
    }
}

// The steady clock does not follow changes of the system time, so a clock that is set forward or
// back during the run cannot end the wait early or stretch it.
void FixtureRunner::restartClock(int seconds) {
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

// Called on each frame that is still waiting, and does nothing until the deadline has passed.
// `what` is the start of a sentence that the message ends with "in time", as in "the start did not
// finish in time".
void FixtureRunner::expire(const char* what) {
    if (std::chrono::steady_clock::now() <= deadline_) return;
    std::fprintf(stderr, "kesra: screen fixture: %s in time\n", what);
    failed_ = true;
    phase_ = Phase::Done;
}

}  // namespace host
