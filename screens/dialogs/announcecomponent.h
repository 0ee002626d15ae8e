// The announcement board "ui_announcement": the records of its AnnounceParam (a title and its
// paragraphs each) one under the other in a vertical scroll list, a separator line between two
// records, the first record at the top. Paragraphs are wrapped to the column's width by the
// framework's text measure. Closing (either button) hands over to the daily login gift when
// that is due. Each update rebuilds the list from the block's record. Game thread only.
#pragma once

#include <string>
#include <vector>

#include "proto/message.pb.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class UI_announcement;

class AnnounceComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_announcement";
    static constexpr const char* kFont = "Arial";
    static constexpr int kTitleFontSize = 34;
    static constexpr int kLineFontSize = 24;
    static constexpr float kColumnWidth = 350;
    static constexpr float kTitleHeight = 48;
    static constexpr float kLineHeight = 24;
    static constexpr float kLineBoxHeight = 30;
    static constexpr float kTextX = 26;
    static constexpr float kTopMargin = 10;
    static constexpr float kGap = 15;

    AnnounceComponent() = default;
    ~AnnounceComponent() override;
    const char* getClassName() const override { return "AnnounceComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Lays the block's record out into the list.
    void updateAnnounce();
    // The content height of the record: 10 without cells, else 10 plus, per cell, the title,
    // its lines and 30, plus 48 for every gap between two cells.
    static float getTotalHeight(const msg::announcement_data& record);
    // The paragraph cut into the lines of the column (always at least one, maybe empty).
    static std::vector<std::string> wrapParagraph(const std::string& text);

    UI_announcement* getLayout() const { return layout_; }
    VerticalScrollList& getList() { return list_; }

private:
    UI_announcement* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;
    float cursorY_ = 0;  // where the next element goes, from the content's bottom
};
