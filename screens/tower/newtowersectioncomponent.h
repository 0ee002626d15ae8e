// The new tower's map "ui_newTowerSection": the run of the picked difficulty (the kind-10
// section at that position in table order) as a horizontally scrolling map of up to fifteen
// steps, each a stage point and a bonus point; the points passed are marked, the later ones
// greyed, an arrow points at the one that waits, and touching that one enters it (10088). A
// side panel sums up the bonuses of the run. The map's offset is kept in FubenManager across
// showings; the screen is removed from the screen framework when hidden. Game thread only.
#pragma once

#include <string>
#include <vector>

#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uicompoment.h"

class UI_newtowersecond;
class UI_towermap;

namespace nak2000 {
class NAK_Animation;
class NAK_ScrollView;
}  // namespace nak2000

// The map's holder inside the scroll view.
class TowerMapContainer : public nak2000::NAK_UIContainer {
public:
    static TowerMapContainer* create();
    const char* getClassName() const override { return "TowerMapContainer"; }
};

class NewTowerSectionComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_newTowerSection";
    static constexpr const char* kTowerScreen = "ui_newTower";
    static constexpr int kTowerKind = 10;
    static constexpr int kMaxSteps = 15;
    static constexpr int kGreyEffect = 4;
    static constexpr int kPlainEffect = 0;
    static constexpr int kStageWaits = 1;
    static constexpr int kBonusWaits = 3;
    static constexpr size_t kLabelBuffer = 30;

    NewTowerSectionComponent() = default;
    ~NewTowerSectionComponent() override;
    const char* getClassName() const override { return "NewTowerSectionComponent"; }

    void onCreationComplete() override;
    // The section's data, the marks, the bonus panel, then the saved map position.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onShow() override {}
    void onHide() override;

    void initDataFromTable();
    void setUIStatus();
    void setUIData();
    void addArrowEffect();
    // The effect on the node when it is a sprite and on every sprite below it.
    void setNodeEffect(engine::Node* node, int effect);
    static engine::Point convertPointToTowerMap(const engine::Point& point,
                                                engine::Node* container);
    // Enters point `step` of the kind (stage 1, bonus 3) when it is the one that waits.
    void onClickHandel(int step, int pointType);
    void sendMessage(int step, int pointType);

    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_newtowersecond* getLayout() const { return layout_; }
    UI_towermap* getTowerMap() const { return towerMap_; }
    nak2000::NAK_ScrollView* getScrollView() const { return scrollView_; }
    nak2000::NAK_Animation* getArrow() const { return arrow_; }
    int getStepCount() const { return stepCount_; }
    int getSectionId() const { return sectionId_; }
    const std::vector<std::string>& getLevelIds() const { return levelIds_; }
    // "mc_stage" + i or "mc_bonus" + i of the map, or null.
    nak2000::NAK_UIContainer* stageAt(int step) const;
    nak2000::NAK_UIContainer* bonusAt(int step) const;

    int bonusPointType = 3;
    int stagePointType = 1;
    int arrowTag = 100;

private:
    UI_newtowersecond* layout_ = nullptr;            // child of the screen
    nak2000::NAK_ScrollView* scrollView_ = nullptr;  // child of "mc_touch"
    TowerMapContainer* mapContainer_ = nullptr;      // the view's content
    UI_towermap* towerMap_ = nullptr;                // child of the container
    nak2000::NAK_Animation* arrow_ = nullptr;        // retained
    int stepCount_ = 0;
    int sectionId_ = 0;
    std::vector<std::string> levelIds_;
    engine::Point touchOffset_;
};
