// The announcement board "ui_announcement" on the sample layout: the records of its
// AnnounceParam laid out in the column from the top (10 points above the first title, titles
// of 48, lines of 24, 15 points after each title and before a second paragraph, 15 + the
// separator + 15 between two records), heights and places typed by hand from that rule, and
// the hand-over to the login gift on closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/UI_announcement.h"
#include "layouts/UI_announcement_line.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/dialogs/announcecomponent.h"
#include "screens/dialogs/announceparam.h"
#include "support/borrowed_rows.h"
#include "support/screen_rig.h"

namespace announcetest {
namespace {

constexpr const char* kBoard = "ui_announcement";

// {""} and {} are different inputs: the first is a record with one paragraph of no text, which
// still takes a line.
struct Cell {
    std::string title;
    std::vector<std::string> paragraphs;
};

// add_announce_list() appends an entry owned by the message and returns a pointer to it, so the
// entry is filled in place. With no cells the message has an empty list, which is not the same as
// having no block. Every entry gets type 1, so no other type is tried here.
msg::announcement_data record(const std::vector<Cell>& cells) {
    msg::announcement_data data;
    for (const Cell& cell : cells) {
        msg::announcement_cell* entry = data.add_announce_list();
        entry->set_type(1);
        entry->set_title(cell.title);
        for (const std::string& paragraph : cell.paragraphs) entry->add_detail(paragraph);
    }
    return data;
}

// Repeats whole pieces, so a multi-byte character is never cut; zero times gives an empty text.
std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class AnnounceTest : public screenstest::ScreenRig {
protected:
    // The player is a singleton, so its level is set for each test. At 12 closing the board does
    // not bring up the login gift; the test of the buttons sets its own levels.
    void SetUp() override {
        ScreenRig::SetUp();
        MainCharacter::getInstance()->getBaseInfo().level = 12;
    }
    // Both screens go first, with frames to finish in, and only then are the borrowed rows given
    // back. The level and the gift record live in the singleton and would otherwise carry over
    // into the next test.
    void TearDown() override {
        UIManager::sharedDirector()->remove(kBoard);
        UIManager::sharedDirector()->remove("ui_logingift");
        runFrames(10);
        rows_.restore();
        MainCharacter::getInstance()->getBaseInfo().level = 0;
        MainCharacter::getInstance()->setUserLoginGiftInfo(0, 0, 0);
        ScreenRig::TearDown();
    }

    // Shows the board with the record (none: no block at all).
    void show(const std::vector<Cell>* cells, int height = 960) {
        // Hiding first makes each call a new showing. At an unchanged height the board object is
        // kept, so a pointer to its scroll view stays usable from one call to the next.
        UIManager::sharedDirector()->hide(kBoard);
        runFrames(10);
        // A board built for another height is removed, so that the next showing builds it at the
        // new one. The parameter hides the method of the same name, hence this->.
        if (height != this->height()) {
            UIManager::sharedDirector()->remove(kBoard);
            runFrames(10);
            useHeight(height);
        }
        // A null cells leaves the block null, while an empty vector gives a block whose list is
        // empty; the two are separate cases. The block is handed to showScreen and not deleted
        // here.
        AnnounceParam* block = nullptr;
        if (cells) {
            block = new AnnounceParam;
            block->set_announce_data(record(*cells));
        }
        showScreen(kBoard, 300, block, UIManager::kComponentLayer, true);
        ASSERT_NE(board(), nullptr);
    }
    AnnounceComponent* board() { return screenOf<AnnounceComponent>(kBoard); }

    // Looks only at the direct children of the list's container and keeps their order, which the
    // tests read as top to bottom. Showing again rebuilds the rows, so the pointers have to be
    // fetched anew after each show().
    std::vector<nak2000::NAK_Label*> labels(const std::string& name) {
        std::vector<nak2000::NAK_Label*> found;
        for (engine::Node* child : board()->getList().getContainer()->getChildren())
            if (auto* label = dynamic_cast<nak2000::NAK_Label*>(child))
                if (label->getUIName() == name) found.push_back(label);
        return found;
    }
    // Separators are told by their type, labels by their name.
    std::vector<UI_announcement_line*> separators() {
        std::vector<UI_announcement_line*> found;
        for (engine::Node* child : board()->getList().getContainer()->getChildren())
            if (auto* line = dynamic_cast<UI_announcement_line*>(child)) found.push_back(line);
        return found;
    }
    float contentHeight() { return board()->getList().getContainer()->getContentSize().height; }

    // Declared before rows_, which holds its address: members are destroyed in reverse order, so
    // the journal outlives its user.
    std::vector<std::string> journal;
    screenstest::BorrowedRows rows_{&journal};
};

// wrapParagraph is static, so no board is shown here. The expected lines fit a column of 29 units
// in which a letter takes one and a Chinese character two: 14 characters make 28, and a fifteenth
// would make 30 and starts a new line.
TEST_F(AnnounceTest, ParagraphsWrapAtTheColumnWidth) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string han = "\xe5\x90\x8d";  // a three-byte character
    // An empty text gives one empty line, not zero lines; that is why an empty paragraph adds 24
    // points to the content. A cut character is kept as it is, and it still moves to a new line
    // when 28 letters stand before it.
    const std::vector<Case> cases = {
        {"empty", "", {""}},
        {"29 bytes fit", repeat("a", 29), {repeat("a", 29)}},
        {"30 bytes", repeat("a", 30), {repeat("a", 29), "a"}},
        {"15 Chinese", repeat(han, 15), {repeat(han, 14), han}},
        {"59 bytes", repeat("b", 59), {repeat("b", 29), repeat("b", 29), "b"}},
        // A character cut short at the end of the text is the last line, never read past.
        {"cut character", repeat("a", 28) + "\xe5\x90", {repeat("a", 28), "\xe5\x90"}},
        {"cut character fits", "abc\xe5", {"abc\xe5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnnounceComponent::wrapParagraph(c.text), c.lines) << c.what;
}

TEST_F(AnnounceTest, WithoutCellsOrBlockTheContentIsTenPointsHigh) {
    // A block with no records. Only the 10 points above the first title are left, and the content
    // is not stretched to the view.
    const std::vector<Cell> none;
    show(&none);
    EXPECT_EQ(contentHeight(), 10);
    EXPECT_TRUE(labels("txt_title").empty());
    EXPECT_TRUE(labels("txt_line").empty());
    EXPECT_TRUE(separators().empty());

    // No block at all, shown after the empty one. Here the container must have no children of any
    // kind, not just no titles, lines or separators.
    show(nullptr);
    EXPECT_EQ(contentHeight(), 10);
    EXPECT_TRUE(board()->getList().getContainer()->getChildren().empty());
}

TEST_F(AnnounceTest, OneCellWithAnEmptyParagraph) {
    const std::vector<Cell> cells = {{"Maintenance", {""}}};
    show(&cells);
    // 10 + 48 + 24 + 30
    EXPECT_EQ(contentHeight(), 112);
    ASSERT_EQ(labels("txt_title").size(), 1u);
    ASSERT_EQ(labels("txt_line").size(), 1u);
    EXPECT_TRUE(separators().empty());
    nak2000::NAK_Label* title = labels("txt_title")[0];
    nak2000::NAK_Label* line = labels("txt_line")[0];
    EXPECT_EQ(title->getString(), "Maintenance");
    EXPECT_EQ(line->getString(), "");
    // From the top: 112 - 10 - 48 = 54 for the title; 54 - 15 - 24 = 15 for the line.
    EXPECT_EQ(title->getPosition(), engine::Point(26, 54));
    // The line ends 15 points above the bottom: the height counts two gaps of 15 for each record,
    // but a single paragraph uses only the one after the title.
    EXPECT_EQ(line->getPosition(), engine::Point(26, 15));
    EXPECT_EQ(title->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(title->getFontSize(), 34);
    EXPECT_EQ(line->getFontSize(), 24);
    EXPECT_EQ(title->getDimensions(), engine::Size(350, 48));
    // The label is 30 high while the lines advance by 24, so the boxes of neighbouring lines
    // overlap by 6. Heights and places are worked out from the 24.
    EXPECT_EQ(line->getDimensions(), engine::Size(350, 30));
    EXPECT_EQ(title->getColor(), engine::Color3B(22, 0, 0));
    EXPECT_EQ(line->getColor(), engine::Color3B(22, 0, 0));
    // The top of the content shows first.
    nak2000::NAK_ScrollView* view = board()->getList().getScrollView();
    // The offset moves the container's bottom edge so that its top meets the view's top. It is
    // positive when the content is shorter than the view: a view 500 high would give 388.
    EXPECT_EQ(view->getContentOffset().y, view->getViewSize().height - 112);
}

TEST_F(AnnounceTest, TwoCellsHaveOneSeparatorBetweenThem) {
    const std::vector<Cell> cells = {{"First", {"one"}}, {"Second", {"two"}}};
    show(&cells);
    // 10 + (48 + 24 + 30) x 2 + 48
    EXPECT_EQ(contentHeight(), 262);
    ASSERT_EQ(separators().size(), 1u);
    const std::vector<nak2000::NAK_Label*> titles = labels("txt_title");
    ASSERT_EQ(titles.size(), 2u);
    // The places below the separator depend on its real height, so that is read from the node. The
    // content height does not: it adds a fixed 48 between two records.
    const float gap = separators()[0]->getContentSize().height;
    // First: title at 204, line at 165; then 15, the separator, 15; the second title below.
    EXPECT_EQ(titles[0]->getPosition().y, 204);
    EXPECT_EQ(labels("txt_line")[0]->getPosition().y, 165);
    EXPECT_EQ(separators()[0]->getPosition(), engine::Point(0, 150 - gap));
    EXPECT_EQ(titles[1]->getPosition().y, 150 - gap - 15 - 48);
    EXPECT_LT(titles[1]->getPosition().y, separators()[0]->getPosition().y);
}

TEST_F(AnnounceTest, OnlyTheSecondParagraphGetsTheExtraGap) {
    // Three paragraphs are the fewest that show the gap is not repeated. The 30 points of gaps in
    // the height are the same as for one paragraph; here both are used, so the last line ends at
    // 0.
    const std::vector<Cell> cells = {{"Three", {"a", "b", "c"}}};
    show(&cells);
    // 10 + 48 + 24 x 3 + 30
    EXPECT_EQ(contentHeight(), 160);
    std::vector<float> ys;
    for (nak2000::NAK_Label* line : labels("txt_line")) ys.push_back(line->getPosition().y);
    // Title at 102; then 102 - 15 - 24, a 15-point gap, and the third right under the second.
    EXPECT_EQ(ys, (std::vector<float>{63, 24, 0}));
}

TEST_F(AnnounceTest, LongParagraphsTakeTheirWrappedLines) {
    // Each paragraph wraps into two lines, and each line is a label of its own. The extra gap goes
    // by paragraph, not by line, so four lines still add only 30 points of gaps.
    const std::vector<Cell> cells = {{"Wrap", {repeat("a", 30), repeat("\xe5\x90\x8d", 15)}}};
    show(&cells);
    // 10 + 48 + 24 x 4 + 30
    EXPECT_EQ(contentHeight(), 184);
    std::vector<std::string> texts;
    for (nak2000::NAK_Label* line : labels("txt_line")) texts.push_back(line->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{repeat("a", 29), "a", repeat("\xe5\x90\x8d", 14),
                                               "\xe5\x90\x8d"}));
}

TEST_F(AnnounceTest, ShowingAgainRebuildsFromTheTop) {
    const std::vector<Cell> first = {{"First", {"one"}}, {"Second", {"two"}}};
    show(&first);
    nak2000::NAK_ScrollView* view = board()->getList().getScrollView();
    // Moves the list away from its top, so the offset checked at the end has to come from the
    // second showing and cannot be left over from the first.
    view->setContentOffset(engine::Point(0, 0), false);
    const std::vector<Cell> second = {{"Only", {""}}};
    show(&second);
    EXPECT_EQ(contentHeight(), 112);
    ASSERT_EQ(labels("txt_title").size(), 1u);
    EXPECT_EQ(labels("txt_title")[0]->getString(), "Only");
    EXPECT_TRUE(separators().empty());
    EXPECT_EQ(view->getContentOffset().y, view->getViewSize().height - 112);
}

TEST_F(AnnounceTest, BothButtonsCloseAndHandOverToTheLoginGiftWhenDue) {
    // This changes the login gift's row for the test; rows_.restore() in TearDown puts it back.
    rows_.journalRow("ui_logingift", "gift");
    const std::vector<Cell> cells = {{"Notice", {"text"}}};
    struct Case {
        const char* button;
        uint32_t level;
        uint8_t giftFlag;
        bool gift;
    };
    // Either button gives the same result. The gift opens from level 13 on unless the flag is 1:
    // level 12 with flag 0 does not open it, 13 with 0 does, and so does 20 with 2.
    const Case cases[] = {
        {"btn_close", 12, 0, false}, {"mc_accept/btn_accept", 12, 0, false},
        {"btn_close", 13, 1, false}, {"mc_accept/btn_accept", 13, 1, false},
        {"btn_close", 13, 0, true},  {"mc_accept/btn_accept", 20, 2, true},
    };
    for (const Case& c : cases) {
        journal.clear();
        MainCharacter::getInstance()->getBaseInfo().level = c.level;
        MainCharacter::getInstance()->setUserLoginGiftInfo(0, 0, c.giftFlag);
        show(&cells);
        ASSERT_TRUE(tap(std::string(kBoard) + "/" + c.button)) << c.button;
        runFrames(30);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBoard)) << c.button;
        const bool opened = UIManager::sharedDirector()->isShow("ui_logingift");
        // The flag is a uint8_t, which a stream would print as a character, hence the int.
        EXPECT_EQ(opened, c.gift) << c.button << " " << c.level << " " << int(c.giftFlag);
        // The gift is hidden again, or the next case would find it still open and could not tell
        // whether its own tap opened it.
        UIManager::sharedDirector()->hide("ui_logingift");
        runFrames(10);
    }
}

TEST_F(AnnounceTest, Screenshots) {
    const std::vector<Cell> cells = {
        {"Server update", {"The servers restart at 06:00.", "Please log in again afterwards."}},
        {"\xe5\x85\xac\xe5\x91\x8a", {repeat("\xe5\x90\x8d", 15)}}};
    for (int height : {960, 1136}) {
        // show() sees the change of height and rebuilds the board, so nothing has to be removed
        // between the two pictures.
        show(&cells, height);
        screenshot("announce_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace announcetest
