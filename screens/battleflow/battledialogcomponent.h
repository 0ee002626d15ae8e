// The story dialog "ui_battleDialog": one script of the "dialog" table played line by line.
// Speaker lines show a portrait, a name and a text on the right or the left and wait for a
// touch; a backdrop line shows a full-screen picture with a caption for 2.0 s; a video line
// plays a film through the Android side with "ui_moveback" behind it; the map-change and
// add-warrior lines tell the battle through a notification and go on at once. It is shown
// before a level's battle (the block's flag set and the level as its 64-bit value: the end
// starts that battle), by the end-of-dungeon queue after a won level (flag set, no level: the
// end moves the queue on) and by the battle scene during a fight (no flag: the end posts
// "onBattleDialogEnd" and the scene hides the dialog). Kept between showings; each showing
// reads its script anew. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/videoplayer.h"
#include "engine/base/geometry.h"
#include "ui/uicompoment.h"

class UI_dialog;
namespace nak2000 {
class NAK_Animation;
}

// One line of a dialog script.
struct DialogInfo {
    // 0 right speaker, 1 left speaker, 3 map change, 4 add a warrior, 6 backdrop, 999 video;
    // other kinds do nothing.
    int32_t kind = 0;
    // Speakers: the portrait number; 3 the map name; 4 the warrior id; 6 the backdrop
    // picture; 999 the video file.
    std::string portrait;
    // Speakers: the name; 6 the caption.
    std::string name;
    // Speakers: the text, "<br>" already turned into line breaks.
    std::string text;
    int32_t sound = 0;
};

class BattleDialogComponent : public UICompoment, public VideoPlayerDelegate {
public:
    static constexpr const char* kScreenName = "ui_battleDialog";
    static constexpr const char* kMoveBackScreen = "ui_moveback";
    static constexpr const char* kModifyMapNotice = "onModifyBattleMap";
    static constexpr const char* kAddWarriorNotice = "onAddNPCWarrior";
    static constexpr const char* kDialogEndNotice = "onBattleDialogEnd";
    static constexpr const char* kLineUpHero = "00000";
    static constexpr int kKindRight = 0;
    static constexpr int kKindLeft = 1;
    static constexpr int kKindMap = 3;
    static constexpr int kKindWarrior = 4;
    static constexpr int kKindBackdrop = 6;
    static constexpr int kKindVideo = 999;
    static constexpr int kVideoZOrder = 1000;
    static constexpr float kBackdropSeconds = 2.0f;
    static constexpr float kBackdropFadeSeconds = 1.0f;
    static constexpr float kCaptionSlideSeconds = 0.2f;

    BattleDialogComponent() = default;
    ~BattleDialogComponent() override;
    const char* getClassName() const override { return "BattleDialogComponent"; }

    // Builds the layout, remembers the caption bar's place and puts the hand on
    // "mc_gravityPoint".
    void onCreationComplete() override;
    // Dialog id, dungeon flag and level from the block; reads the script and shows its first
    // line.
    void onShow() override;
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onPlayVideoEnd(VideoPlayer* player) override;

    // Reads the script of the dialog row into lines, from the first line. A line with fewer
    // parts than its kind reads, or whose file name is not a plain name, is left out with a
    // log line; an id without a row gives no lines.
    void initDialogData(int dialogId);
    // Shows the current line, or ends the dialog when every line has been shown.
    void updateDialog();
    // The backdrop's end (scheduled 2.0 s after it showed): the next line.
    void hideDialogBackImg(float dt = 0);
    // The backdrop picture and its caption show only in a dialog run by the dungeon.
    void setDialogBackImgVisible();

    // A plain file name: letters, digits, ".", "_" and "-" only, not empty, without "..".
    static bool isPlainFileName(const std::string& name);

    int getDialogId() const { return dialogId_; }
    const std::vector<DialogInfo>& getLines() const { return lines_; }
    int getLineIndex() const { return lineIndex_; }
    bool isVideoPlaying() const { return videoPlaying_; }
    VideoPlayer* getVideoPlayer() const { return videoPlayer_; }
    nak2000::NAK_Animation* getHand() const { return hand_; }
    UI_dialog* getLayout() const { return layout_; }
    bool isRunByDungeon() const { return runByDungeon_; }
    int32_t getQuestId() const { return questId_; }

private:
    void endDialog();
    void showSpeaker(const DialogInfo& line, bool right);
    void hideSpeakers();
    void showBackdrop(const DialogInfo& line);
    void playVideo(const DialogInfo& line);
    void nextLine();

    UI_dialog* layout_ = nullptr;             // child of the screen
    nak2000::NAK_Animation* hand_ = nullptr;  // child of the layout
    engine::Point captionHome_;
    std::vector<DialogInfo> lines_;
    int32_t dialogId_ = 0;
    int32_t lineIndex_ = 0;
    int32_t questId_ = 0;
    bool runByDungeon_ = false;
    bool backdropShown_ = false;
    VideoPlayer* videoPlayer_ = nullptr;  // child of the screen while a video plays
    bool videoPlaying_ = false;
};
