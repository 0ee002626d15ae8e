// The zone list "ui_login_server": one row per zone this installation's channel and system
// version may use, the zones logged in to before ("selectedzone") first in ascending zone
// number, then the others in the allowed list's order. A tap on a row chooses its zone
// (never zone 0), hides the list and refreshes the login screen; a drag selects nothing.
// Shown by the login screen at z-order 10001 and kept between showings; every showing
// rebuilds the rows, the old ones removed first. Game thread only.
#pragma once

#include <string>
#include <vector>

#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class UI_login_server;
class UI_login_server_cell;
struct ZoneData;

class MainServerListComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_login_server";
    // Each row takes this many points; the content has this much more below the rows.
    static constexpr int kRowPitch = 70;
    static constexpr int kContentMargin = 20;
    // The row's distance from the content's top for row 0, and its shift to the right.
    static constexpr int kFirstRowDrop = 90;
    static constexpr int kRowShift = 12;

    // The rows of a filling: zone numbers in row order, each with its recent flag. A number
    // listed more than once in the allowed list keeps its first place.
    struct ZoneRow {
        int zone;
        bool recent;
        bool operator==(const ZoneRow& other) const {
            return zone == other.zone && recent == other.recent;
        }
    };
    static std::vector<ZoneRow> zoneRows(const std::vector<int>& allowed,
                                         const std::string& selectedZones);

    MainServerListComponent() = default;
    ~MainServerListComponent() override;
    const char* getClassName() const override { return "MainServerListComponent"; }

    void onCreationComplete() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Fills row `index` from the zone entry: its key, place, texts, background and badge.
    // Nothing for a null row or entry.
    void fillCellData(UI_login_server_cell* row, const ZoneData* zone, int index, bool recent);

    int getContentHeight() const { return contentHeight_; }
    UI_login_server* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }

private:
    UI_login_server* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;            // in "mc_touch"
    DragGuard drag_;
    int contentHeight_ = kContentMargin;
};
