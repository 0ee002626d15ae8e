/*
 * Plays a dialog script as a small state machine over lines_ and lineIndex_. A showing reads its
 * block, turns the table row's text into lines and calls updateDialog, which acts on the current
 * line or ends the dialog once the index has passed the last one. Speaker lines wait for a touch,
 * a backdrop for its timer and a video for its player's callback; map and warrior lines post a
 * notice and move on within the same call. backdropShown_ and videoPlaying_ tell which wait is
 * under way, and the dungeon flag with the quest id decides what the end starts.
 */
#include "screens/battleflow/battledialogcomponent.h"

#include <climits>
#include <cstdlib>

#include "app/bgmmanager.h"
#include "battle/flow/battledialognotifydata.h"
#include "battle/flow/battlemodule.h"
#include "config/table_manager.h"
#include "engine/actions/fadein.h"
#include "engine/actions/moveto.h"
#include "engine/audio/soundengine.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_dialog.h"
#include "manager/cards/cardbase.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/screenhelpers.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr const char* kHandFolder = "sceneObject";
constexpr const char* kHandFile = "comic_handeffect.xml";
constexpr const char* kHandAnimation = "hand";
constexpr const char* kPortraitFolder = "itemicon/";
constexpr const char* kBackdropFolder = "sceneAssets/";
constexpr const char* kMovieFormat = "data/movie/";

// The number of a part's leading decimal digits after an optional sign; 0 without digits,
// clamped to the 32-bit range.
int32_t leadingNumber(const std::string& part) {
    // The digit is checked by hand because strtoll would also skip leading blanks. "12ab" gives
    // 12, "ab" and "" give 0, and "99999999999" is cut to 2147483647; strtoll itself stops at the
    // long long limits, so longer runs of digits end at the same clamp.
    size_t at = 0;
    if (at < part.size() && (part[at] == '+' || part[at] == '-')) ++at;
    if (at >= part.size() || part[at] < '0' || part[at] > '9') return 0;
    const long long value = std::strtoll(part.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// How many parts a line of the kind reads: the kind, then the portrait (or map, warrior,
// picture, film), the name (or caption) and the text.
size_t partsRead(int32_t kind) {
    // "6-picture" has two parts where a backdrop reads three, so that line is dropped, while a
    // kind not listed needs only its own number and stays in the script.
    switch (kind) {
        case BattleDialogComponent::kKindRight:
        case BattleDialogComponent::kKindLeft:
            return 4;
        case BattleDialogComponent::kKindBackdrop:
            return 3;
        case BattleDialogComponent::kKindMap:
        case BattleDialogComponent::kKindWarrior:
        case BattleDialogComponent::kKindVideo:
            return 2;
        default:
            return 1;
    }
}

// Whether the kind's portrait part names a file (a portrait, a backdrop or a film).
bool portraitIsFile(int32_t kind) {
    return kind == BattleDialogComponent::kKindRight || kind == BattleDialogComponent::kKindLeft ||
           kind == BattleDialogComponent::kKindBackdrop ||
           kind == BattleDialogComponent::kKindVideo;
}

// Posts the notification with a new payload whose one reference goes to the observer.
void post(const char* name, BattleDialogNotifyData* payload) {
    engine::NotificationCenter::getInstance()->postNotification(name, payload);
}

}  // namespace

BattleDialogComponent::~BattleDialogComponent() {
    // The player may still report after the dialog is gone, so it must not keep a pointer to it.
    if (videoPlayer_) videoPlayer_->setDelegate(nullptr);
    UI_dialog::disposeUIAssets();
}

bool BattleDialogComponent::isPlainFileName(const std::string& name) {
    // The name is joined to a folder, so path separators and ".." are refused: "hero_1.jpg"
    // passes, "a/b" and "a..b" do not. The ranges are plain ASCII, so a name with other letters
    // fails too.
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

void BattleDialogComponent::onCreationComplete() {
    layout_ = UI_dialog::create();
    if (!layout_) return;
    addChild(layout_);
    // Taken before a slide has moved the bar; showBackdrop starts the bar elsewhere and brings it
    // back to this point.
    if (layout_->getMc_backnamebar()) captionHome_ = layout_->getMc_backnamebar()->getPosition();
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            kHandFolder, kHandFile, kHandAnimation);
    hand_ = nak2000::NAK_Animation::createWithAssets(assets);
    if (!hand_) {
        engine::log("[BattleDialogComponent] no animation %s in %s/%s", kHandAnimation, kHandFolder,
                    kHandFile);
        return;
    }
    hand_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (layout_->getMc_gravityPoint())
        hand_->setPosition(layout_->getMc_gravityPoint()->getPosition());
    layout_->addChild(hand_);
}

void BattleDialogComponent::onShow() {
    const UIComponentPara* block = getComponentParam();
    const int dialogId = block ? block->getIntParam() : 0;
    runByDungeon_ = block && block->getBoolParam();
    // Only the low 32 bits of the block's 64-bit value are kept as the quest id. Without a block
    // it is 0, as is the dialog id, and the dungeon flag is false.
    questId_ = block ? static_cast<int32_t>(static_cast<uint32_t>(block->getUInt64Param())) : 0;
    // A backdrop of an earlier showing no longer moves this one on.
    unschedule(static_cast<engine::SelSchedule>(&BattleDialogComponent::hideDialogBackImg));
    // Must be cleared before updateDialog: a script whose first line is a backdrop would otherwise
    // be taken as already showing and wait for a timer that has just been cancelled.
    backdropShown_ = false;
    initDialogData(dialogId);
    if (hand_) {
        hand_->setVisible(true);
        hand_->play();
    }
    updateDialog();
}

void BattleDialogComponent::onHide() {
    if (hand_) hand_->stop();
    videoPlaying_ = false;
}

void BattleDialogComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget || widget->getUIName() != "mc_touch" || videoPlaying_) return;
    nextLine();
}

void BattleDialogComponent::onPlayVideoEnd(VideoPlayer* player) {
    // An end reported for another player is ignored; a null player counts as the current one.
    if (player && player != videoPlayer_) return;
    if (videoPlayer_) {
        // Cut loose first, so that removing the player cannot call back here, and set to null
        // below so that a later video line can create a new one.
        videoPlayer_->setDelegate(nullptr);
        videoPlayer_->removeFromParent();
        videoPlayer_ = nullptr;
    }
    videoPlaying_ = false;
    ++lineIndex_;
    // Hidden before the next line is shown, because that line may be a video as well and show this
    // screen again.
    UIManager::sharedDirector()->hide(kMoveBackScreen);
    updateDialog();
}

void BattleDialogComponent::hideDialogBackImg(float) {
    // Cleared before moving on, so that a backdrop directly after this one is shown in its turn.
    backdropShown_ = false;
    if (hand_) hand_->setVisible(true);
    nextLine();
}

void BattleDialogComponent::setDialogBackImgVisible() {
    if (!layout_) return;
    setShown(layout_->getLoader_back(), runByDungeon_);
    setShown(layout_->getMc_backnamebar(), runByDungeon_);
}

void BattleDialogComponent::initDialogData(int dialogId) {
    dialogId_ = dialogId;
    lineIndex_ = 0;
    // Emptied before the lookup, so that an unknown id does not replay the lines of the showing
    // before; updateDialog then ends the dialog.
    lines_.clear();
    const Table_dialog* row = Table_Manager::sharedDirector()->getTable_dialog(dialogId);
    if (!row) {
        engine::log("[BattleDialogComponent] dialog %d has no row; the dialog ends at once",
                    dialogId);
        return;
    }
    std::vector<std::string> scriptLines;
    // The script is cut at ":" into lines and each line at "-" into parts:
    // "0-12-Guard-Hello<br>there-7" is a right speaker with portrait 12, name Guard, a text of two
    // lines and sound 7. Neither sign can therefore stand inside a name or a text.
    splitStr(row->script, ":", scriptLines);
    for (size_t number = 0; number < scriptLines.size(); ++number) {
        std::vector<std::string> parts;
        splitStr(scriptLines[number], "-", parts);
        const int32_t kind = parts.empty() ? 0 : leadingNumber(parts[0]);
        // This check also covers the direct use of parts[1] for videos below.
        if (parts.size() < partsRead(kind)) {
            engine::log(
                "[BattleDialogComponent] dialog %d line %zu \"%s\": %zu parts, kind %d "
                "reads %zu; skipped",
                dialogId, number + 1, scriptLines[number].c_str(), parts.size(), kind,
                partsRead(kind));
            continue;
        }
        DialogInfo line;
        line.kind = kind;
        // The sound is an optional fifth part for each kind, which is why partsRead does not count
        // it; 0 means that no sound is played.
        line.sound = parts.size() >= 5 ? leadingNumber(parts[4]) : 0;
        if (kind != kKindVideo) {
            line.portrait = parts.size() > 1 ? parts[1] : std::string();
            line.name = parts.size() > 2 ? parts[2] : std::string();
            // This marker stands for the first hero of the player's battle line-up, whose picture
            // and name replace the scripted ones. With an empty line-up or an unknown hero both
            // stay as written.
            if (line.portrait == kLineUpHero) {
                const std::vector<HeroCard*> lineUp =
                    MainCharacter::getInstance()->getBattleCardsData();
                const HeroCard* first = lineUp.empty() ? nullptr : lineUp.front();
                const Table_heroInfo* hero =
                    first ? Table_Manager::sharedDirector()->getTable_heroInfo(
                                static_cast<int>(first->info.dwbaseid()))
                          : nullptr;
                if (hero) {
                    line.portrait = std::to_string(hero->pictureId);
                    line.name = hero->name;
                }
            }
            line.text = parts.size() > 3 ? parts[3] : std::string();
            replaceAllStr(line.text, "<br>", "\n");
        } else {
            line.portrait = parts[1];
        }
        // Checked after the line-up replacement, so it sees the name that will be loaded. Map
        // names and warrior ids are not joined to a folder here and are not checked.
        if (portraitIsFile(kind) && !isPlainFileName(line.portrait)) {
            engine::log(
                "[BattleDialogComponent] dialog %d line %zu: \"%s\" is not a plain file "
                "name; skipped",
                dialogId, number + 1, line.portrait.c_str());
            continue;
        }
        lines_.push_back(std::move(line));
    }
}

void BattleDialogComponent::nextLine() {
    ++lineIndex_;
    updateDialog();
}

void BattleDialogComponent::updateDialog() {
    // Map and warrior lines come back here through nextLine, so one call can pass several lines.
    // With kinds 3, 4, 0 it posts both notices and stops at the speaker with lineIndex_ 2, waiting
    // for a touch.
    if (lineIndex_ >= static_cast<int32_t>(lines_.size())) {
        endDialog();
        return;
    }
    // While the backdrop shows, its timer moves the dialog on.
    if (backdropShown_ && lines_[lineIndex_].kind == kKindBackdrop) return;
    const DialogInfo& line = lines_[lineIndex_];
    if (line.sound != 0) {
        engine::SoundEngine::getInstance()->stopAllEffects();
        BGMManager::getInstance()->playEffectMusicBySoundID(line.sound);
    }
    switch (line.kind) {
        case kKindRight:
        case kKindLeft:
            showSpeaker(line, line.kind == kKindRight);
            break;
        case kKindMap: {
            hideSpeakers();
            setDialogBackImgVisible();
            auto* payload = new BattleDialogNotifyData();
            payload->mapName = line.portrait;
            post(kModifyMapNotice, payload);
            nextLine();
            break;
        }
        case kKindWarrior: {
            hideSpeakers();
            setDialogBackImgVisible();
            auto* payload = new BattleDialogNotifyData();
            // The portrait part holds the id as text here; a part without leading digits gives 0.
            payload->warriorId = leadingNumber(line.portrait);
            post(kAddWarriorNotice, payload);
            nextLine();
            break;
        }
        case kKindBackdrop:
            showBackdrop(line);
            break;
        case kKindVideo:
            playVideo(line);
            break;
        default:
            break;
    }
}

void BattleDialogComponent::endDialog() {
    // In the first two cases the screen is hidden before the battle or the next queued screen
    // starts. In the last one it stays up, and the observer of the notice has to hide it.
    if (runByDungeon_ && questId_ != 0) {
        UIManager::sharedDirector()->hide(kScreenName);
        BattleModule::startBattle(questId_);
    } else if (runByDungeon_) {
        UIManager::sharedDirector()->hide(kScreenName);
        FubenEndUIManager::getInstance()->showNextComponent();
    } else {
        auto* payload = new BattleDialogNotifyData();
        payload->dialogId = dialogId_;
        post(kDialogEndNotice, payload);
    }
}

void BattleDialogComponent::hideSpeakers() {
    if (!layout_) return;
    setShown(layout_->getMc_right(), false);
    setShown(layout_->getMc_left(), false);
}

void BattleDialogComponent::showSpeaker(const DialogInfo& line, bool right) {
    if (!layout_) return;
    setShown(layout_->getMc_right(), right);
    setShown(layout_->getMc_left(), !right);
    setDialogBackImgVisible();
    nak2000::NAK_ImageLabel* name = nullptr;
    nak2000::NAK_Label* text = nullptr;
    nak2000::NAK_UILoader* portrait = nullptr;
    if (right && layout_->getMc_right()) {
        name = layout_->getMc_right()->getTxt_name();
        text = layout_->getMc_right()->getTxt_dialog();
        portrait = layout_->getMc_right()->getLoader_hero();
    } else if (!right && layout_->getMc_left()) {
        name = layout_->getMc_left()->getTxt_name();
        text = layout_->getMc_left()->getTxt_dialog();
        portrait = layout_->getMc_left()->getLoader_hero();
    }
    if (name) name->setString(line.name);
    if (text) text->setString(line.text);
    if (portrait) portrait->loadRGBAJPG(kPortraitFolder + line.portrait);
}

void BattleDialogComponent::showBackdrop(const DialogInfo& line) {
    if (backdropShown_ || !layout_) return;
    backdropShown_ = true;
    hideSpeakers();
    if (hand_) hand_->setVisible(false);
    setDialogBackImgVisible();
    if (UI_dialog_mc_backnamebar* caption = layout_->getMc_backnamebar()) {
        // Ends a slide still running from before, which would pull against the new one. The bar
        // then starts at the window's right edge, at its home height, and is home after 0.2 s.
        caption->stopAllActions();
        caption->setPosition(
            engine::Point(engine::Director::getInstance()->getWinSize().width, captionHome_.y));
        caption->runAction(engine::MoveTo::create(kCaptionSlideSeconds, captionHome_));
        if (caption->getTxt_backname()) caption->getTxt_backname()->setString(line.name);
    }
    if (nak2000::NAK_UILoader* back = layout_->getLoader_back()) {
        back->loadRGBAJPG(kBackdropFolder + line.portrait);
        if (engine::Sprite* picture = back->getChildSprite()) {
            picture->stopAllActions();
            // The picture starts invisible and is fully visible after 1.0 s, half of the time the
            // backdrop shows.
            picture->setOpacity(0);
            picture->runAction(engine::FadeIn::create(kBackdropFadeSeconds));
        }
    }
    scheduleOnce(static_cast<engine::SelSchedule>(&BattleDialogComponent::hideDialogBackImg),
                 kBackdropSeconds);
}

void BattleDialogComponent::playVideo(const DialogInfo& line) {
    hideSpeakers();
    if (hand_) hand_->setVisible(false);
    if (videoPlayer_) return;
    videoPlayer_ = VideoPlayer::create();
    addChild(videoPlayer_, kVideoZOrder);
    // Set before play, so that an end reported early still reaches onPlayVideoEnd.
    videoPlayer_->setDelegate(this);
    if (!videoPlayer_->play(kMovieFormat + line.portrait))
        engine::log("[BattleDialogComponent] dialog %d: the Android side plays no video %s",
                    dialogId_, line.portrait.c_str());
    videoPlaying_ = true;
    UIManager::sharedDirector()->hide(kScreenName);
    UIManager::sharedDirector()->show(kMoveBackScreen, kVideoZOrder, nullptr, false);
}
