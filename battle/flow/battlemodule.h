// The one battle in progress. Every start, query and end of a battle goes through it: the
// dungeon screens, the dungeon manager and the tutorial start one from a quest, the
// player-versus-player code from an opponent and a type; the result screen, the exit button and
// the connection's reset end it. The module owns the preload node while the battle's assets
// load and then the battle scene, and routes the screen's touches and the display's buttons to
// the scene. At most one module exists; it lives on the module layer of the screen manager
// from the start call until 0.1 s after endBattle. Game thread only.
#pragma once

#include <string>

#include "battle/flow/battletype.h"
#include "manager/social/baseuser.h"
#include "ui/uiobject.h"

class BattlePreload;
class BattleScene;

class BattleModule : public UIObject {
public:
    static constexpr float kDelayEndSeconds = 0.1f;
    // The reminder shown when exit or pause is pressed below player level 2.
    static constexpr int kLowLevelReminder = 21;
    // The reminder shown when a quest's map cannot be read and the battle ends before it began.
    // No reminder has been chosen for this yet: 1 is a stand-in until one is.
    static constexpr int kNoMapReminder = 1;

    // True when no module exists.
    static bool canBattle();
    // A quest battle; nothing (log line) without a level record or questMapConfig row, or
    // while a battle exists.
    static void startBattle(int questId);
    // A battle against an opponent; nothing without one or while a battle exists. The module
    // shares the opponent until it is gone.
    static void startBattle(int questId, BaseUserPtr opponent, BattleType type);
    static BattleModule* getBattleModule();
    // Ends the running battle; nothing without a module.
    static void endBattle();

    ~BattleModule() override;
    const char* getClassName() const override { return "BattleModule"; }
    bool init() override { return true; }

    BattleType getBattleType() const { return battleType_; }
    int getQuestId() const { return questId_; }
    int getPassedStars() const { return passedStars_; }
    BattleScene* getScene() const { return scene_; }
    BattlePreload* getPreload() const { return preload_; }
    bool isEnding() const { return ending_; }

    void setBattleSpeed(float level);
    void setLogicBattleSpeed(float factor);

    // "onBattlePreloadEnd": builds the scene (hidden).
    void onPreloadEnd(engine::Ref* object);
    void enterBattleScene();
    // "onBattlePreloadUIRemoved": the preload goes, the scene shows and gets ready.
    void onPreloadUIRemoved(engine::Ref* object);
    // The quest has no map: the battle ends before it began, the main screens come back and
    // the player reads a reminder.
    void onPreloadFailed(int questId);

    // The display's buttons, by the touched widget's layout name.
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    // The same by name, for the widget hook and the tests.
    void onWidgetTouchEnd(const std::string& name);
    // Raw touches go to the scene once it exists.
    KESRA_UI_OVERLOADS(UIObject);
    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchMovedCompoment(engine::Touch* touch, engine::Event* event) override;

    void delayEndBattle();
    void onDelayEndBattle(float dt);

private:
    BattleModule();
    static void begin(BattleModule* module, int questId);
    void preload();
    // Exit and pause need player level 2; below it the reminder shows and false comes back.
    static bool playerLevelAllows();
    static void showMainScreens();

    BattleScene* scene_ = nullptr;  // child
    BaseUserPtr opponent_;
    BattlePreload* preload_ = nullptr;  // child while loading
    BattleType battleType_ = kDungeonBattle;
    int passedStars_ = 0;
    int questId_ = 0;
    bool ending_ = false;
};
