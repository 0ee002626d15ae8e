// The activities list "ui_otherslist": a grid, four a row, of the activity entries of the
// "others" table whose place is open in OthersManager's visibility map, each a picture, a name
// and a count badge (the meal in its hours, the activity gifts ready, the daily sign-in),
// refreshed every second while shown. Touching an entry closes the list and opens the
// activity's screen (some with their click notice to the gateway). The content height counts
// every row of the table, the hidden ones too. Kept between showings; each update rebuilds
// the grid. Game thread only.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class UI_otherslist;
class UI_otherslist_cell;

class OtherComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_otherslist";
    static constexpr float kBadgeSeconds = 1.0f;

    // The entry types (the table's fourth column).
    enum EntryType {
        kLevelUpGift = 1,
        kLoginGift = 2,
        kAnnouncement = 3,
        kCharge = 4,
        kVip = 5,
        kLunch = 6,
        kCardDrawing = 7,
        kCommonActivity = 8,
        kGiftCode = 9,
        kDailySignIn = 10,
        kServerOpen = 11,
    };

    OtherComponent() = default;
    ~OtherComponent() override;
    const char* getClassName() const override { return "OtherComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The badges of the entries, from the current state.
    void setTipNum(float dt = 0);
    // Closes the list and opens the entry type's screen.
    void showOtherListInfo(int type);
    // An entry opened or closed: the grid is built again.
    void setActivityVisible(int position, bool visible);

    // The entries placed, in grid order, and their types.
    VerticalScrollList& getList() { return list_; }
    static int entryType(engine::Node* entry);

private:
    UI_otherslist* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;
    engine::Point touchBeganOffset_;
};
