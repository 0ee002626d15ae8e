/*
 * Builds the announcement board from labels placed by a cursor that moves down from the content's
 * top. update empties the list, then updateAnnounce measures the whole record, places titles,
 * lines and separators, and sets the content height. Measuring and placing both cut paragraphs
 * with wrapParagraph, so they agree on the number of lines. Any change to a step in updateAnnounce
 * needs the matching change in getTotalHeight.
 */
#include "screens/dialogs/announcecomponent.h"

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "layouts/UI_announcement.h"
#include "layouts/UI_announcement_line.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "qar/base/systemutil.h"
#include "screens/dialogs/announceparam.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kLoginGift = "ui_logingift";
constexpr int kLoginGiftZOrder = 299;
const engine::Color3B kTextColour(22, 0, 0);

// A text label of the board, anchored at its lower left corner; null when the engine refuses
// the font.
nak2000::NAK_Label* textLabel(const std::string& text, const char* name, int fontSize,
                              float boxHeight, engine::TextAlignment alignment) {
    nak2000::NAK_Label* label = nak2000::NAK_Label::create(
        text, AnnounceComponent::kFont, float(fontSize),
        engine::Size(AnnounceComponent::kColumnWidth, boxHeight), alignment);
    if (!label) return nullptr;
    label->setVerticalAlignment(engine::VerticalTextAlignment::Top);
    label->setUIName(name);
    label->setAnchorPoint(engine::Point(0, 0));
    return label;
}

}  // namespace

AnnounceComponent::~AnnounceComponent() {
    UI_announcement::disposeUIAssets();
}

void AnnounceComponent::onCreationComplete() {
    layout_ = UI_announcement::create();
    if (!layout_) return;
    addChild(layout_);
    // If the list cannot be made, its container stays null and later updates place nothing.
    list_.create(layout_->getMc_touch());
}

std::vector<std::string> AnnounceComponent::wrapParagraph(const std::string& text) {
    std::vector<std::string> lines;
    std::string rest = text;
    while (true) {
        size_t cut = Qar::SystemUtil::getChIndexByWidth(rest, int(kColumnWidth), kLineFontSize);
        // The measure never points past the text; a character wider than the whole column
        // (cut 0) would never leave it, so it ends the paragraph's last line.
        if (cut > rest.size() || cut == 0) cut = rest.size();
        // The pieces joined together give the paragraph back unchanged, as nothing is trimmed at a
        // cut. An empty paragraph yields one empty line, which still takes up a line's height.
        lines.push_back(rest.substr(0, cut));
        if (cut == rest.size()) break;
        rest.erase(0, cut);
    }
    return lines;
}

float AnnounceComponent::getTotalHeight(const msg::announcement_data& record) {
    const int cells = record.announce_list_size();
    if (cells == 0) return kTopMargin;
    float height = kTopMargin;
    for (const msg::announcement_cell& cell : record.announce_list()) {
        size_t lines = 0;
        for (const std::string& paragraph : cell.detail()) lines += wrapParagraph(paragraph).size();
        // One cell with three lines makes 10 + 48 + 72 + 30 = 160. The 30 matches two gaps of 15,
        // the one under the title and the one before the second paragraph.
        height += kTitleHeight + kLineHeight * float(lines) + kLineBoxHeight;
    }
    // This 48 for each pair of cells stands for the two gaps of 15 around the separator plus the
    // separator's own height, which is read from its layout when it is placed.
    return height + kTitleHeight * float(cells - 1);
}

void AnnounceComponent::update() {
    list_.clear();
    updateAnnounce();
}

// This only adds to the container, so it must run on a cleared list, as update arranges; called
// twice alone it would stack a second set of labels on the first.
void AnnounceComponent::updateAnnounce() {
    msg::announcement_data record;
    // A missing block, or one of another type, leaves the record empty: no cell is placed and the
    // content is just the top margin of 10.
    if (auto* block = dynamic_cast<AnnounceParam*>(getComponentParam()))
        record.CopyFrom(block->get_announce_data());
    nak2000::NAK_UIContainer* content = list_.getContainer();
    const float height = getTotalHeight(record);
    cursorY_ = height - kTopMargin;
    const int cells = record.announce_list_size();
    for (int i = 0; content && i < cells; ++i) {
        const msg::announcement_cell& cell = record.announce_list(i);
        if (nak2000::NAK_Label* title = textLabel(cell.title(), "txt_title", kTitleFontSize,
                                                  kTitleHeight, engine::TextAlignment::Center)) {
            // Positions are lower left corners, so the cursor drops by the element's height before
            // the element is placed. At a height of 160 it starts at 150 and the title stands at
            // 102.
            cursorY_ -= kTitleHeight;
            title->setPosition(engine::Point(kTextX, cursorY_));
            title->setColor(kTextColour);
            content->addChild(title);
        }
        cursorY_ -= kGap;
        for (int p = 0; p < cell.detail_size(); ++p) {
            // The extra gap comes before the second paragraph alone; later paragraphs follow
            // without one. Continuing from 102 with paragraphs of one and two lines, the lines
            // stand at 63, 24 and 0, so the cell ends at the content's bottom.
            if (p == 1) cursorY_ -= kGap;
            for (const std::string& text : wrapParagraph(cell.detail(p))) {
                nak2000::NAK_Label* line = textLabel(text, "txt_line", kLineFontSize,
                                                     kLineBoxHeight, engine::TextAlignment::Left);
                if (!line) continue;
                content->addChild(line);
                line->setColor(kTextColour);
                // The step is 24 while the label box is 30 high, so neighbouring boxes overlap by
                // 6 points; the text is aligned to the top of its box.
                cursorY_ -= kLineHeight;
                line->setPosition(engine::Point(kTextX, cursorY_));
            }
        }
        // The last cell gets no separator, in step with the cells - 1 counted in getTotalHeight.
        if (i + 1 == cells) continue;
        cursorY_ -= kGap;
        if (UI_announcement_line* separator = UI_announcement_line::create()) {
            content->addChild(separator);
            cursorY_ -= separator->getContentSize().height;
            separator->setAnchorPoint(engine::Point(0, 0));
            separator->setPosition(engine::Point(0, cursorY_));
        }
        cursorY_ -= kGap;
    }
    // Done last with the height the cursor started from, so the first title shows at the top of
    // the view.
    list_.setContentHeight(height);
}

void AnnounceComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name != "btn_close" && name != "btn_accept") return;
    // The board is hidden before the login gift is considered, and both buttons take this same
    // path.
    UIManager::sharedDirector()->hide(kScreenName);
    if (MainCharacter::getInstance()->isShowLoginGift())
        UIManager::sharedDirector()->show(kLoginGift, kLoginGiftZOrder, nullptr, true);
}
