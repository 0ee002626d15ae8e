// Visiting another player's heroes, "ui_visit": a strip of hero faces to pick from and a
// swipeable strip of hero pictures, and for the hero in view its name, attack, defence,
// stars, runes, union skills and its effect; a tap on the picture's detail area opens the
// hero's star detail. The observe reply (10198) fills the heroes and starts it over at the
// first hero. Created on the first visit, only hidden afterwards. Game thread only.
#pragma once

#include "proto/message.pb.h"
#include "screens/common/swipepager.h"
#include "ui/uicompoment.h"

class UI_visiting;
class UI_hero_cell;

namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

class VisitComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_visit";
    static constexpr const char* kDetailScreen = "ui_heroStarDetail";
    static constexpr int kDetailZOrder = 100;
    static constexpr int kEffectTag = 500;
    static constexpr float kFaceSpacing = 140;
    static constexpr float kFaceStripWidth = 960;
    static constexpr int kRuneSlots = 4;
    static constexpr int kNoSkillReminder = 253;
    static constexpr int kFaceIconSize = 3;
    static constexpr int kRuneIconSize = 2;

    VisitComponent() = default;
    ~VisitComponent() override;
    const char* getClassName() const override { return "VisitComponent"; }

    void onCreationComplete() override;

    // The heroes the observe reply fills.
    msg::pack_hero& getVisitHeroList() { return heroes_; }
    // initData, createCells, refreshUI.
    void initEnvironment();
    void initData();
    void createCells();
    void createHeroPictureCells();
    void createHeroFaceCells();
    void setHeroFaceCellsData();
    void setHeroPictureCellsData();
    // The hero in view's details, the face strip paged to it, its effect and the face marks.
    void refreshUI();
    void setFuWenData();
    void setAttackAndDeffenceNum();
    void setHeroUnionSkills();
    void setStarLevel();
    void setHeroInfo();
    void pageHeroFaceScroll();
    void addHeroEffet();
    void setSelectHeroEffect();
    // Moves the pictures to hero `index` (held within the list) and shows its details.
    void adjustScrollView(int index);
    // "ui_heroStarDetail" for the hero in view.
    void showHeroDetailInfo();
    bool isScrollForHeroPicture(const engine::Point& location) const;
    bool isClickForHeroDetailRect(const engine::Point& location) const;

    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchMovedCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelledCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    int getCurrent() const { return current_; }
    int getShown() const { return shown_; }
    int getHeroCount() const { return count_; }
    UI_visiting* getLayout() const { return layout_; }
    nak2000::NAK_ScrollView* getFaceStrip() const { return faces_; }
    SwipePager& getPager() { return pager_; }
    UI_hero_cell* faceCell(int index) const;

private:
    // The hero in view, or null for an empty list.
    const msg::heroinfo* currentHero() const;
    void setUnionSkillEmpty();

    UI_visiting* layout_ = nullptr;             // child of the screen
    nak2000::NAK_ScrollView* faces_ = nullptr;  // in "mc_herotouchmove"
    nak2000::NAK_UIContainer* faceCells_ = nullptr;
    engine::Point facesBeganOffset_;
    SwipePager pager_;  // the pictures in "loader_hero"
    msg::pack_hero heroes_;
    int count_ = 0;
    int current_ = 0;
    int shown_ = 0;
};
