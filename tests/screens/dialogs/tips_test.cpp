// The tips popups: "ui_tips" parses the block's markup as it is into a rich-text view of at
// most 30 paragraphs and is rebuilt after each close; "ui_itemtips" shows a hero's or an
// item's name and description from the world's rows and keeps its texts for an id without a
// row; "ui_description" shows one guide picture of the world's pack, replaced at each
// showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/render/sprite.h"
#include "layouts/UI_cardactive_tips.h"
#include "layouts/UI_description.h"
#include "layouts/UI_itemtips.h"
#include "nak2000/richtext/cclabelttfextend.h"
#include "nak2000/richtext/ccmediaparagraph.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/richtext/ccscrollmediatext.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/dialogs/descriptioncomponent.h"
#include "screens/dialogs/infotipcomponent.h"
#include "screens/dialogs/tipscomponent.h"
#include "support/world.h"
#include "ui/uidatamanager.h"

namespace {

// Checks three popups that get their content, a text, a kind with an id, or a picture's name, in a
// parameter block. Helpers build the block, showScreen opens the screen or refreshes the one
// already up, and the tests read labels, text runs and sprites back from the live widgets. A
// showing without a block must leave the earlier content alone, so several tests show the same
// screen repeatedly and depend on the order of their cases. The screenshot tests remove the screen
// first, so that its layout is built for each height.
UIComponentPara* markupBlock(const std::string& text) {
    auto* block = new UIComponentPara;
    block->setStringparam(text);
    return block;
}

UIComponentPara* kindIdBlock(int kind, uint64_t id) {
    // The kind goes into the int parameter and the id into the 64-bit one, so an id wider than 32
    // bits reaches the screen uncut.
    auto* block = new UIComponentPara;
    block->setIntParam(kind);
    block->setUInt64Param(id);
    return block;
}

bool screenShown(const std::string& name) {
    return UIManager::sharedDirector()->isShow(name);
}

// ---- "ui_tips" ----------------------------------------------------------------------------

class TipsTest : public screenstest::ScreenRig {
protected:
    void showTips(const std::string& markup) { showScreen("ui_tips", 0, markupBlock(markup)); }
    TipsComponent* tips() { return screenOf<TipsComponent>("ui_tips"); }
    // The text of each paragraph of the shown view: its text runs joined.
    std::vector<std::string> paragraphTexts() {
        std::vector<std::string> texts;
        TipsComponent* screen = tips();
        // Without a screen or a view the list is empty, so a comparison fails in the test instead
        // of crashing here.
        if (!screen || !screen->getTextView()) return texts;
        for (CCMediaParagraph* paragraph : screen->getTextView()->getMediaText()->getParagraphs()) {
            std::string text;
            // Children that are not labels are skipped, and a paragraph without any label still
            // adds an empty string. That is how broken markup comes out as {""} and not as an
            // empty list.
            for (engine::Node* child : paragraph->getChildren()) {
                if (auto* label = dynamic_cast<CCLabelTTFExtend*>(child))
                    text += label->getString();
            }
            texts.push_back(text);
        }
        return texts;
    }
    // Both ends are included: paragraphs(1, 2) gives
    // "<p><text>P1</text></p><p><text>P2</text></p>".
    static std::string paragraphs(int first, int last) {
        std::string markup;
        for (int n = first; n <= last; ++n)
            markup += "<p><text>P" + std::to_string(n) + "</text></p>";
        return markup;
    }
};

TEST_F(TipsTest, TheViewLiesOverTheTextAreaWithTheTipsSettings) {
    showTips("<text>a</text>");
    TipsComponent* screen = tips();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getLayout(), nullptr);
    CCScrollMediaText* view = screen->getTextView();
    ASSERT_NE(view, nullptr);
    engine::Node* area = screen->getLayout()->getMc_touch_signgift();
    ASSERT_NE(area, nullptr);
    // The view is a child of the layout itself, not of the text area, and takes over the area's
    // position and size. Those are compared exactly because they should be copied, not computed.
    EXPECT_EQ(view->getParent(), screen->getLayout());
    EXPECT_EQ(view->getZOrder(), 10);
    EXPECT_EQ(view->getPosition().x, area->getPosition().x);
    EXPECT_EQ(view->getPosition().y, area->getPosition().y);
    EXPECT_EQ(view->getContentSize().width, area->getContentSize().width);
    EXPECT_EQ(view->getContentSize().height, area->getContentSize().height);
    CCMediaText* media = view->getMediaText();
    EXPECT_EQ(media->getMaxParagraphs(), 30);
    EXPECT_EQ(media->getStyle(), 0);
    EXPECT_EQ(media->getDefaultFontName(), "Helvetica");
    EXPECT_EQ(media->getDefaultFontSize(), 24);
    // All four channels are full, which is opaque white whatever their order.
    EXPECT_EQ(media->getDefaultColor(), 0xFFFFFFFFu);
}

TEST_F(TipsTest, EachShowingReplacesTheTextWithItsMarkupParsedAsItIs) {
    struct Case {
        const char* markup;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {"<p><text>Rule one</text></p><p><text>Rule two</text></p>", {"Rule one", "Rule two"}},
        // Entities are the markup's own: the parser reads them, nothing is escaped twice.
        {"<text>a &lt;b&gt; &amp; c</text>", {"a <b> & c"}},
        // Not well-formed: one empty paragraph, nothing else.
        {"<p><text>broken</p>", {""}},
        {"<text>last</text>", {"last"}},
    };
    // The screen is not removed between the cases, so each one also shows that the text before it
    // is gone. The case "last" has to stay at the end: the showing without a block, after the
    // loop, expects to find it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        showTips(c.markup);
        EXPECT_EQ(paragraphTexts(), c.paragraphs);
    }
    // Without a block the text stays.
    showScreen("ui_tips", 0, nullptr);
    EXPECT_EQ(paragraphTexts(), std::vector<std::string>{"last"});
}

TEST_F(TipsTest, MoreThanThirtyParagraphsKeepTheLastThirty) {
    showTips(paragraphs(1, 35));
    std::vector<std::string> expected;
    // With 35 paragraphs and a limit of 30 the five oldest drop out, which leaves P6 to P35 in
    // their order.
    for (int n = 6; n <= 35; ++n) expected.push_back("P" + std::to_string(n));
    EXPECT_EQ(paragraphTexts(), expected);
    // Exactly at the limit nothing is dropped, so P1 is still the first.
    showTips(paragraphs(1, 30));
    EXPECT_EQ(paragraphTexts().size(), 30u);
    EXPECT_EQ(paragraphTexts().front(), "P1");
}

TEST_F(TipsTest, CloseRemovesTheScreenAndReopeningGivesAFreshView) {
    showTips(paragraphs(1, 3));
    ASSERT_TRUE(tap("ui_tips/btn_tipsclose"));
    runFrames(10);  // released some ticks after its removal
    EXPECT_FALSE(screenShown("ui_tips"));
    // Stronger than not being shown: the manager no longer knows the component at all, so the next
    // showing has to create a new one.
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_tips"), nullptr);

    showTips("<text>again</text>");
    ASSERT_NE(tips(), nullptr);
    EXPECT_EQ(paragraphTexts(), std::vector<std::string>{"again"});
    // A fresh view numbers its paragraphs from the start: the old view's three are gone.
    EXPECT_EQ(tips()->getTextView()->getMediaText()->getTextSizeOfParagraphs().size(), 1u);
    // Other widgets do nothing.
    EXPECT_TRUE(tap("ui_tips/mc_touch_signgift"));
    // The tap did land on a widget, as its result says, and still the popup stays open.
    EXPECT_TRUE(screenShown("ui_tips"));
}

TEST_F(TipsTest, Screenshots) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // The layout is made for the height in force when the screen is created, so the old one
        // has to be gone before the height changes.
        UIManager::sharedDirector()->remove("ui_tips");
        runFrames(10);
        useHeight(height);
        showTips(
            "<p><text>Guild rules</text></p><p><text>Each member may "
            "take one reward a day.</text></p><p><text>The bank opens at noon.</text></p>");
        screenshot("dialogs_tips_640x" + std::to_string(height) + ".png");
    }
}

// ---- "ui_itemtips" ------------------------------------------------------------------------

constexpr const char* kName = "ui_itemtips/txt_itemname";
constexpr const char* kDescription = "ui_itemtips/txt_itemtips";

class InfoTipTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
    }
    void showTipsOf(int kind, uint64_t id) {
        // The z order 499 is the one showIconTips() gives the popup, as a test below checks.
        showScreen("ui_itemtips", 499, kindIdBlock(kind, id));
    }
};

TEST_F(InfoTipTest, AHeroOrAnItemShowsItsNameAndDescription) {
    // The world's rows: hero 3001 "Archer" ("Shoots far"), item 2001 "Sword" ("A sharp blade").
    struct Case {
        // Kind 1 looks the id up among the heroes, kinds 2 and 4 among the items.
        int kind;
        // The fourth case passes 4294967296 + 3001 = 4294970297; cut to its low 32 bits that is
        // 3001 again, the same hero.
        uint64_t id;
        const char* name;
        const char* description;
    } cases[] = {
        {1, 3001, "Archer", "Shoots far"},
        {2, 2001, "Sword", "A sharp blade"},
        {4, 2001, "Sword", "A sharp blade"},
        {1, (uint64_t{1} << 32) + 3001, "Archer", "Shoots far"},  // the low 32 bits
        {2, 2002, "Potion", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", id " << c.id);
        showTipsOf(c.kind, c.id);
        EXPECT_EQ(textAt(kName), c.name);
        // The potion comes right after a hero whose "Shoots far" is still on the label, so an
        // empty description has to overwrite the old text. Only a missing row keeps it.
        EXPECT_EQ(textAt(kDescription), c.description);
        // The level label is hidden, so the dump leaves it out.
        EXPECT_EQ(dump("ui_itemtips").find("item/txt_level"), std::string::npos);
    }
}

TEST_F(InfoTipTest, AnIdWithoutItsRowKeepsTheOldTexts) {
    // Fills both labels first, so that there are texts to keep. Every block in the loop is then
    // shown on the same open popup.
    showTipsOf(2, 2001);
    // Kind 1 with an id that is an item, not a hero; an item id without a row; no block.
    for (UIComponentPara* block : {kindIdBlock(1, 2001), kindIdBlock(2, 9999), kindIdBlock(1, 0),
                                   static_cast<UIComponentPara*>(nullptr)}) {
        showScreen("ui_itemtips", 499, block);
        EXPECT_EQ(textAt(kName), "Sword");
        EXPECT_EQ(textAt(kDescription), "A sharp blade");
    }
}

TEST_F(InfoTipTest, TheIconTipsCallShowsItAndOkHidesIt) {
    // Takes the same kind and id as the block in the tests above, but the call has to open the
    // popup by itself.
    UIDataManager::getInstance()->showIconTips(1, 3001);
    runSeconds(1);
    ASSERT_TRUE(screenShown("ui_itemtips"));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips")->getZOrder(),
              499);
    EXPECT_EQ(textAt(kName), "Archer");
    // The touch finds the widget, so tap() returns true, but it must not close the popup; only the
    // ok button does that below.
    EXPECT_TRUE(tap("ui_itemtips/item"));  // not a button of its own
    EXPECT_TRUE(screenShown("ui_itemtips"));
    ASSERT_TRUE(tap("ui_itemtips/mc_ok/btn_ok"));
    runSeconds(1);
    EXPECT_FALSE(screenShown("ui_itemtips"));
}

TEST_F(InfoTipTest, TheTipsPanelsInsideAScreenAreTheTipsLayout) {
    nak2000::NAK_UIContainer* parent = nak2000::NAK_UIContainer::create();
    // The parent is in the scene only for this test; removing it at the end takes the panel along.
    scene->addChild(parent);
    const Table_item* sword = Table_Manager::getInstance()->getTable_item(2001);
    ASSERT_NE(sword, nullptr);
    UIDataManager::getInstance()->showItemTips(sword, parent, engine::Point(10, 20), "");
    // Here the tips are a child named "itemtips" inside another container, not a screen of the UI
    // manager. The cast succeeds only if that child is of the popup's own layout class.
    auto* panel = dynamic_cast<UI_itemtips*>(parent->getChildContainerByName("itemtips"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getTxt_itemname(), nullptr);
    EXPECT_EQ(panel->getTxt_itemname()->getString(), "Sword");
    EXPECT_EQ(panel->getTxt_itemtips()->getString(), "A sharp blade");
    EXPECT_EQ(panel->getPosition().x, 10);
    EXPECT_EQ(panel->getPosition().y, 20);
    scene->removeChild(parent);
}

TEST_F(InfoTipTest, Screenshots) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove("ui_itemtips");
        runFrames(10);
        useHeight(height);
        showTipsOf(2, 2001);
        EXPECT_EQ(textAt(kName), "Sword");
        screenshot("dialogs_itemtips_640x" + std::to_string(height) + ".png");
    }
}

// ---- "ui_description" ---------------------------------------------------------------------

class DescriptionTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
    }
    void showPicture(const std::string& name) {
        // The block's string parameter carries the picture's name here, without any markup.
        showScreen("ui_description", 1000, markupBlock(name));
    }
    DescriptionComponent* screen() { return screenOf<DescriptionComponent>("ui_description"); }
    // Dereferences screen() unchecked, so a test has to assert that the screen exists before it
    // calls this or pictures().
    nak2000::NAK_UILoader* holder() { return screen()->getLayout()->getLoader_back(); }
    // The pictures in the holder.
    std::vector<engine::Sprite*> pictures() {
        // Collects the sprites from the widget tree instead of asking the component, so a picture
        // left behind by an earlier showing is counted too.
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : holder()->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) found.push_back(sprite);
        }
        return found;
    }
};

TEST_F(DescriptionTest, EachShowingReplacesThePictureAtTheHoldersCentre) {
    showPicture("function_3_1");
    ASSERT_NE(screen(), nullptr);
    ASSERT_NE(holder(), nullptr);
    // Read once before the steps: the centre is that of the holder, whatever the size of the
    // picture in it.
    const engine::Size size = holder()->getContentSize();
    // The world's pictures: function_3_1 is 400 x 600, function_3_2 200 x 300.
    struct Step {
        const char* name;
        float width;
        float height;
    } steps[] = {
        {"function_3_2", 200, 300},
        {"function_3_2", 200, 300},
        {"function_3_1", 400, 600},
        {"no_such_picture", 400, 600},  // does not load: the shown picture stays
        {"", 400, 600},
    };
    // The start is function_3_1. The first step changes the picture, the second shows the same
    // name again and must not stack a second sprite, the third changes back to 400 x 600, and the
    // last two leave that one in place.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        showPicture(step.name);
        const std::vector<engine::Sprite*> shownPictures = pictures();
        // Has to stop the test on failure, because front() on an empty vector is undefined.
        ASSERT_EQ(shownPictures.size(), 1u);
        engine::Sprite* picture = shownPictures.front();
        // The component's own pointer must name the sprite that is really in the holder, not one
        // already replaced.
        EXPECT_EQ(picture, screen()->getPicture());
        EXPECT_EQ(picture->getContentSize().width, step.width);
        EXPECT_EQ(picture->getContentSize().height, step.height);
        EXPECT_EQ(picture->getAnchorPoint().x, 0.5f);
        EXPECT_EQ(picture->getAnchorPoint().y, 0.5f);
        EXPECT_EQ(picture->getPosition().x, size.width / 2);
        EXPECT_EQ(picture->getPosition().y, size.height / 2);
    }
    // Without a block nothing changes either.
    showScreen("ui_description", 1000, nullptr);
    EXPECT_EQ(pictures().size(), 1u);
}

TEST_F(DescriptionTest, ANameThatDoesNotLoadAddsNothingAndTheTouchAreaHides) {
    // Nothing was shown before, so there is no earlier picture to keep: the holder stays empty and
    // the component's pointer null, yet the screen itself opens and can be closed.
    showPicture("no_such_picture");
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(screen()->getPicture(), nullptr);
    ASSERT_TRUE(tap("ui_description/mc_touch"));
    EXPECT_FALSE(screenShown("ui_description"));
}

TEST_F(DescriptionTest, Screenshots) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove("ui_description");
        runFrames(10);
        useHeight(height);
        showPicture("function_3_1");
        // Stops before the screenshot if the picture did not load, so that no image of an empty
        // holder is written.
        ASSERT_EQ(pictures().size(), 1u);
        screenshot("dialogs_description_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
