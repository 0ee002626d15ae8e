// The race dialog "ui_minutes": the dungeon list shows it after the server has accepted the
// entry of a level whose reply carries a race text. It states the level's time limit and its
// prize as rich text, sets the race time the battle counts down, and starts the battle when
// the player confirms. The block is a RewardBoxParam: the level id, the race text and the
// reply's rewards, whose one common item is the prize. Kept between showings: level, text
// and prize stay until the next block. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "proto/message.pb.h"
#include "ui/uicompoment.h"

class CCMediaText;
class UI_minutes;

class FubenMinutesComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_minutes";
    // The rich text's default font is the text of this reminder, at this size, in white.
    static constexpr int kFontReminder = 428;
    static constexpr float kFontSize = 24;
    static constexpr uint32_t kTextColour = 0xFFFFFFFFu;
    // The colours of the text's pieces.
    static constexpr const char* kYellow = "<text color=\"255,254,156,2\" style=\"0\">";
    static constexpr const char* kWhite = "<text color=\"255,255,255,255\" style=\"0\">";

    // The level's race settings (the level table's race column): five numbers joined by ":",
    // the third the base time and the fourth the level threshold.
    struct RaceSettings {
        int baseTime = 0;
        int levelThreshold = 0;
    };
    // False (logged) unless the text holds exactly five whole numbers.
    static bool readRaceSettings(const std::string& text, RaceSettings& out);
    // The time limit in seconds for a player of `level`: below the threshold M,
    // B x ((M - L) / 10 + 1) x ((r mod 10 + 96) / 100) in single precision, truncated, with
    // r the random draw; from M on, B.
    static uint32_t raceTime(const RaceSettings& race, uint16_t level, long random);

    FubenMinutesComponent() = default;
    ~FubenMinutesComponent() override;
    const char* getClassName() const override { return "FubenMinutesComponent"; }

    void onCreationComplete() override;
    // Takes level, text and (when the rewards hold exactly one common item) the prize from the
    // block; without a block nothing changes.
    void onShow() override;
    // Draws the prize and the text and sets the race time, when the level's race settings
    // hold five numbers; otherwise nothing.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // --- read by the tests ---
    UI_minutes* getLayout() const { return layout_; }
    CCMediaText* getTextNode() const { return textNode_; }
    int getLevelId() const { return levelId_; }
    const std::string& getRaceText() const { return raceText_; }
    const msg::comm_item_data& getPrize() const { return prize_; }
    // The script the text node was last given; empty before the first drawing.
    const std::string& getScript() const { return script_; }

private:
    UI_minutes* layout_ = nullptr;     // child of the screen
    CCMediaText* textNode_ = nullptr;  // child of the layout, in the place of txt_itemtips
    int levelId_ = 0;
    std::string raceText_;
    msg::comm_item_data prize_;
    std::string script_;
};
