// What the equipment compose screen "ui_equip_new" and its guild form "ui_equip_new_gang" share
// on their one layout (UI_equip_new): the main view, where the equipment panel stands
// vertically centred with its OK button, and the detail view, where the panel goes back to its
// place beside the detail panel, which shows one level of the equipment's compose tree
// (horizontally scrolled, UI_equipnew_mixcell) or its list of sources (vertically scrolled,
// UI_equipnew_getcell). Touching a material the player lacks descends into it; the compose
// stack holds the levels passed on the way, so "btn_back" and the gateway's new card step back
// one level. The two screens differ in the OK button's rule, the count label, the toast for
// short materials, a VIP source's text, where a source cell leads and when the OK button comes
// back; those are the hooks below. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "screens/common/dragguard.h"
#include "ui/uicompoment.h"

class UI_equip_new;
class UI_equipnew_mixcell;
class Table_item;
namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

class EquipComposeBase : public UICompoment {
public:
    // The views.
    static constexpr int kMainView = 1;
    static constexpr int kDetailView = 2;
    // What the OK button does.
    static constexpr int kOkCompose = 1;
    static constexpr int kOkWear = 2;
    static constexpr int kOkClose = 3;
    static constexpr int kOkGet = 4;
    // What the detail panel shows.
    static constexpr int kDetailCompose = 1;
    static constexpr int kDetailSources = 4;
    // A compose level shows at most this many materials.
    static constexpr int kMaterialCells = 4;
    // A source list's first number for a VIP source.
    static constexpr uint32_t kVipSource = 9999;

    ~EquipComposeBase() override;

    void onCreationComplete() override;
    // The OK button visible and touchable again.
    void onHide() override;
    // The equipment panel.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Checks the materials of the shown compose level and sends the compose request; a
    // material short is a toast (shortMaterialReminder) and nothing is sent.
    void composeEquip();
    // The builders a frame later: each runs once.
    void delayShowEquipCompose();
    void delayShowEquipGet();
    // The compose level, or the sources list, of targetId.
    void updateEquipCompose(float = 0);
    void updateEquipGet(float = 0);
    // In the detail view: the detail panel for the equipment itself, by the OK mode.
    void showEquipDetail();
    // One compose level back up; with none left, the main view.
    virtual void retEquipCompose();

    UI_equip_new* getLayout() const { return layout_; }
    uint32_t getItemBaseId() const { return itemBaseId_; }
    int getViewState() const { return viewState_; }
    int getOkMode() const { return okMode_; }
    int getDetailMode() const { return detailMode_; }
    uint32_t getShownTargetId() const { return shownTargetId_; }
    uint32_t getTargetId() const { return targetId_; }
    const std::vector<uint32_t>& getComposeStack() const { return composeStack_; }
    nak2000::NAK_ScrollView* getScrollView() const { return scrollView_; }
    nak2000::NAK_UIContainer* getScrollContent() const { return scrollContent_; }
    // The compose level's cell, or null while none is shown.
    UI_equipnew_mixcell* getMixCell() const;

protected:
    EquipComposeBase() = default;

    virtual const char* screenName() const = 0;
    // Step 4 of the panel: okMode_ and the OK label, from the owned count.
    virtual void chooseOkMode(uint32_t owned) = 0;
    // Step 5: the count label.
    virtual void showCount(uint32_t owned) = 0;
    // The toast when a material is short at "btn_done".
    virtual int shortMaterialReminder() const = 0;
    // A VIP source's text for the chosen VIP level and the item's quality.
    virtual std::string vipSourceText(int level, int quality) const = 0;
    // "btn_ok" in the main view with the OK mode of closing or wearing.
    virtual void okTouched() = 0;
    // A usable source touched: the return flag raised and the screens left hidden.
    virtual void leaveForSource() = 0;
    // After the sources list is built.
    virtual void sourcesBuilt() {}
    // Whether stepping back brings the OK button back only with the stack empty.
    virtual bool okBackOnlyAtTop() const { return false; }

    // The OK mode and the main view's OK label.
    void setOkMode(int mode, int label);
    // The last two rules of the OK button: compose when the equipment has a recipe (with the
    // screen's label), else the sources (reminder 161).
    void composeOrGet(int composeLabel);
    void setOkShown(bool shown);
    // The count label's text and colour.
    void setCountText(const std::string& text, bool red);

    uint32_t itemBaseId_ = 0;
    int viewState_ = 0;
    int okMode_ = 0;
    int detailMode_ = 0;
    uint32_t shownTargetId_ = 0;
    uint32_t targetId_ = 0;
    std::vector<uint32_t> composeStack_;

private:
    void touchMaterial(nak2000::NAK_UISprite* cell);
    void touchSource(nak2000::NAK_UISprite* cell);
    // The scroll area emptied, at offset zero, in the direction.
    void clearScrollContent(bool horizontal);
    // One material of the compose level in cell k.
    void fillMaterial(UI_equipnew_mixcell* mix, int k, const std::string& entry);
    // The text of a dungeon source, or empty when its section or map has no row.
    static std::string dungeonSourceText(int section, int map, bool* open);

    UI_equip_new* layout_ = nullptr;                     // child of the screen
    nak2000::NAK_ScrollView* scrollView_ = nullptr;      // child of the detail panel's "mc_touch"
    nak2000::NAK_UIContainer* scrollContent_ = nullptr;  // the scroll view's content
    engine::Point equipHomePos_;
    DragGuard drag_;
};
