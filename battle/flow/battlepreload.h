// The step between the choice of a quest and the battle scene: loads the quest's map file,
// sizes the battle grid from it, and shows the preload screen (a random hero, a random tip,
// a bar with a running figure that fills in 50 frames). It tells the battle module by two
// notifications: "onBattlePreloadEnd" once map and grid are ready, "onBattlePreloadUIRemoved"
// when the bar has run out. A quest without a map (no questMapConfig row, or a map file that
// cannot be read) posts neither: the preload logs it and calls its failure call, so that no
// battle is ever built without a map. Game thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

class UI_battlePreload;
namespace nak2000 {
class NAK_Animation;
}

// What the preload asks of the battle module.
struct BattlePreloadCalls {
    // The quest has no map: the module tells the player, ends the battle (which posts
    // "onStartTipTimer" and gives the music and notice bars back) and shows the main screens
    // again. Left empty, the failure is only logged.
    std::function<void(int questId)> preloadFailed;
};

class BattlePreload : public engine::Node {
public:
    static constexpr int kStepTotal = 50;
    static constexpr float kBarWidth = 480.0f;
    static constexpr float kFigureRise = 60.0f;
    static constexpr const char* kFigureFolder = "animiAssets";
    static constexpr const char* kFigureFile = "battlePreloadAnim.xml";
    static constexpr const char* kFigureAnimation = "mc_anim";
    static constexpr int kHeroImageSize = 5;

    // Autoreleased.
    static BattlePreload* create();
    // Releases the screen's cached layout assets and the figure's animation file.
    ~BattlePreload() override;
    const char* getClassName() const override { return "BattlePreload"; }

    void setCalls(BattlePreloadCalls calls) { calls_ = std::move(calls); }

    // The whole preload of the quest. False when the quest has no map (see above).
    bool preLoad(int questId);
    // Loads "mapDatas/" + the quest's map name + ".mt" as the current map; false (log line)
    // when the quest has no row, the row names no map or the file is refused.
    bool loadMapData();
    // Sizes the grid from the current map; nothing without one.
    void initGridData();
    // Builds the preload screen once.
    void initPreloadBattleUI();
    // The bar's x scale and the figure's place for `count` of `total` frames.
    void updatePreloadPross(int count, int total);
    // One frame of the bar; the last one unschedules the node and posts
    // "onBattlePreloadUIRemoved".
    void update(float dt) override;

    int getStepCount() const { return stepCount_; }
    int getStepTotal() const { return stepTotal_; }
    int getQuestId() const { return questId_; }
    UI_battlePreload* getLayout() const { return layout_; }
    nak2000::NAK_Animation* getFigure() const { return figure_; }
    float getFigureStartX() const { return figureStartX_; }

private:
    BattlePreload() = default;

    BattlePreloadCalls calls_;
    int stepCount_ = 0;
    int stepTotal_ = 0;
    int questId_ = 0;
    float barWidth_ = kBarWidth;
    float figureStartX_ = 0;
    UI_battlePreload* layout_ = nullptr;        // a child of this node
    nak2000::NAK_Animation* figure_ = nullptr;  // a child of the layout
    std::string figureFile_ = kFigureFile;
};
