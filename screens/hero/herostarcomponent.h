// The star-up screen "ui_heroStar": raises one hero's star by consuming other heroes of the
// families the hero's star-up row names for its current star, and money. The screen picks the
// consumed heroes itself (never the hero being starred up, never a line-up hero), shows them
// in up to six material slots, asks in the confirm box before a valuable hero is consumed and
// sends the star-up request; the gateway's success plays the star-up effects and redraws.
// The third tab of the soul-up screen. Kept between showings. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "ui/uicompoment.h"

class UI_herolist_star;
class Table_heroInfo;
class Table_herostar;
namespace nak2000 {
class NAK_UIContainer;
}

class HeroStarComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_heroStar";
    static constexpr int kSlotCount = 6;
    // A hero at this star or above is at the top.
    static constexpr uint32_t kStarLimit = 10;
    // A material above this level, or of a form whose step is above 1, is asked about.
    static constexpr uint32_t kSeniorLevel = 30;
    static constexpr int kSeniorStep = 1;

    // What the material search found for one family.
    struct MetialResult {
        bool found = false;
        uint64_t cardId = 0;
        uint32_t baseId = 0;
    };

    HeroStarComponent() = default;
    ~HeroStarComponent() override;
    const char* getClassName() const override { return "HeroStarComponent"; }

    void onCreationComplete() override;
    void onHide() override;
    // The hero from the block (when there is one), then the whole screen: the hero, the
    // materials, the three texts and the tab buttons. A redraw also ends the wait for the
    // star-up reply.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void setUIData();
    void setMainHeroData();
    void setMaterialData();
    void starUpInfo();
    // Chooses and records the card of one family that the star-up consumes.
    MetialResult getMetialResultByUnionID(int unionId);
    // Which of two cards of one family to consume (a may be 0: none yet).
    uint64_t getPriorThisID(uint64_t a, uint64_t b) const;
    bool isHaveSeniorHeroInMaterial() const;
    // OK with every material found: the money test, the question for a valuable material,
    // else the request.
    void onClickWhenMatialIsEnough();
    // The star-up request; nothing while an earlier one awaits its reply.
    void sendStarUpMessage();
    // The gateway's success: an effect on each material slot, 0.5 s later one on the hero.
    void addStarUpEffect();
    void addMainCardEffect(float);

    // The money a star-up from star s costs and the attack and defence it adds.
    static int64_t starUpCost(uint32_t star, int quality, int moneyFactor);
    static int64_t starUpGain(uint32_t star, int quality);

    UI_herolist_star* getLayout() const { return layout_; }
    uint64_t getHeroId() const { return hero_; }
    const std::map<uint64_t, int>& getMaterials() const { return materials_; }
    int getMaterialsNeeded() const { return materialsNeeded_; }
    bool isAwaitingReply() const { return awaitingReply_; }
    // Slot i of "mc_material", or null.
    nak2000::NAK_UIContainer* slot(int i) const;

private:
    const Table_heroInfo* heroRow() const;
    const Table_herostar* starRow() const;
    bool inLineUp(uint64_t id) const;
    int stepOf(uint64_t id) const;

    UI_herolist_star* layout_ = nullptr;  // child of the screen
    uint64_t hero_ = 0;
    std::map<uint64_t, int> materials_;  // card id -> its form's step
    int materialsNeeded_ = 0;
    bool awaitingReply_ = false;
};
