// The dungeon section map "ui_fuben_new": the levels of FubenManager's current section drawn
// as nodes at the map places their rows give ("x_y"), consecutive nodes joined by road
// pictures, the levels the player may not see yet drawn grey. Touching a node runs entry
// checks like the level list's and, at the end, the enter request 10088. Nothing in the game
// shows this screen; it opens by name. Kept between showings; every update rebuilds the map.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "ui/uicompoment.h"

class FubenInfo;
class SectionInfo;
struct EnterFubenReply;
class UI_fuben_new;
class UI_fuben_new_cell;
class UI_fuben_new_cell_mc_starbar;

namespace engine {
class Sprite;
}
namespace nak2000 {
class NAK_Animation;
class NAK_UIContainer;
}  // namespace nak2000

class FubenComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_fuben_new";
    static constexpr const char* kCellPrefix = "fuben_cell_";
    static constexpr const char* kRoadPicture = "sceneAssets/img_fuben_road.rgba.jpg";
    static constexpr const char* kGrey = "grey";
    // Roads are the screen's children under these tags and up, the nodes under 0 and up.
    static constexpr int kRoadTag = 100;
    static constexpr int kZOrder = -100;
    static constexpr float kDegreesPerRadian = 57.29578f;

    FubenComponent() = default;
    ~FubenComponent() override;
    const char* getClassName() const override { return "FubenComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void initUI() override {}
    virtual void onUpdate() {}
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // --- the map ---
    void updateSectionInfo();
    void updateFubenList();
    // Fills a node from a level record (index: the level's place in the section's list).
    void updateFubenInfo(UI_fuben_new_cell* node, int index, FubenInfo* level);
    // Each node placed by its gravity point at its level's map place.
    void setCellPosition();
    // A road between every two consecutive places.
    void setRoadPosition();
    static void showStar(UI_fuben_new_cell_mc_starbar* bar, int count);
    // The map place of a "x_y" text ((0, 0) when it does not read so), raised by the layout's
    // gravity point.
    engine::Point placeOf(const std::string& position) const;
    void playFocusAnimation(UI_fuben_new_cell* node);
    void playEquipGetFubenFocus(UI_fuben_new_cell* node);
    void perfectEffect(UI_fuben_new_cell* node);

    // --- entering a level ---
    void enterFuben(UI_fuben_new_cell* node);
    void startDiscovery(FubenInfo* level);
    // The line-up box's OK, after the box has left for the hero screen: the pending level
    // entered (nothing for none).
    void onConfirmFreshFubenItem();
    void starDig(FubenInfo* level, const EnterFubenReply* reply);
    void showRaceFubenUI(int levelId, const std::string& raceText);

    // --- read by the tests ---
    UI_fuben_new* getLayout() const { return layout_; }
    const std::vector<UI_fuben_new_cell*>& getNodes() const { return nodes_; }
    const std::vector<engine::Sprite*>& getRoads() const { return roads_; }
    const std::vector<engine::Point>& getPoints() const { return points_; }
    const std::vector<FubenInfo*>& getVisibleLevels() const { return visible_; }
    uint32_t getPendingId() const { return pendingId_; }
    nak2000::NAK_Animation* getArrowEffect() const { return arrowEffect_; }
    nak2000::NAK_Animation* getHandEffect() const { return handEffect_; }
    engine::Node* getPerfectEffect() const { return perfectEffect_; }

private:
    void removeEffects();

    UI_fuben_new* layout_ = nullptr;  // child of the screen
    std::vector<FubenInfo*> visible_;
    std::vector<UI_fuben_new_cell*> nodes_;  // children of the screen, tags 0 and up
    std::vector<engine::Sprite*> roads_;     // children of the screen, tags 100 and up
    std::vector<engine::Point> points_;
    int focusLevelId_ = 0;
    uint32_t pendingId_ = 0;
    nak2000::NAK_Animation* arrowEffect_ = nullptr;  // child of a node
    nak2000::NAK_Animation* handEffect_ = nullptr;   // child of a node
    engine::Node* perfectEffect_ = nullptr;          // child of a node
};
