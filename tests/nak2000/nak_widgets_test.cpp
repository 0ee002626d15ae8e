// The widget kinds and the widget container: lookups by name and kind, touchable and alpha
// over children, buttons that only change state, image labels aligned in their box (against
// imagelabel_align.py, which reads the font file itself), the image loader's fitting and
// caching, the scroll view armed once per touch, the table view's cells and the texture
// handles' registry.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/node.h"
#include "engine/scene/touch.h"
#include "engine/text/labelbmfont.h"
#include "engine/ui/tableviewdatasource.h"
#include "nak2000/animation/nak_texture2d.h"
#include "nak2000/widgets/nak_bigimage.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_soundhooks.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "python_table.h"
#include "support/temp_folder.h"

namespace {

using namespace nak2000;

const std::string kData = KESRA_TEST_DATA_DIR;
const std::string kDigitsFnt =
    std::string(KESRA_SOURCE_DIR) + "/tests/engine/data/fonts/digits.fnt";

// Tests keep raw pointers to what create() and touchAt return and release nothing by hand, so the
// pool is drained only after the body has run; draining earlier could free objects still in use.
// Locals of a body, such as a data source or an event target, are already gone by then, so a
// widget destroyed in this drain must not call back into them.
class WidgetsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

// Records the sounds the widgets ask for.
class RecordingSound : public NAK_SoundHooks {
public:
    // Installs itself for its own lifetime. The destructor clears the hook, because the recorder
    // lives on a test's stack and a pointer left behind would dangle. It sets null and does not
    // restore an earlier hook, so two recorders must not overlap.
    RecordingSound() { NAK_SoundHooks::install(this); }
    ~RecordingSound() override { NAK_SoundHooks::install(nullptr); }
    // Keeps the ids in call order, so a test can check both which sound was asked for and how
    // often.
    int playEffectMusicBySoundID(int soundID) override {
        played.push_back(soundID);
        return 1;
    }
    std::vector<int> played;
};

// Counts the control events a button sends.
class EventCounter : public engine::Ref {
public:
    // Deriving from engine::Ref is what lets this method be cast to engine::SelControlHandler. The
    // arguments are ignored because the tests care about the number of calls, not the kind of
    // event.
    void onEvent(engine::Ref*, engine::ControlEvent) { ++events; }
    int events = 0;
};

// new gives the touch one reference and autorelease hands it to the pool, so the result can be
// passed straight into a call and stays valid until the fixture drains the pool.
engine::Touch* touchAt(float x, float y) {
    auto* touch = new engine::Touch;
    touch->setTouchInfo(1, x, y);
    touch->autorelease();
    return touch;
}

NAK_Label* namedLabel(const std::string& name) {
    NAK_Label* label = NAK_Label::create();
    label->setUIName(name);
    return label;
}

NAK_UIContainer* namedContainer(const std::string& name) {
    NAK_UIContainer* container = NAK_UIContainer::create();
    container->setUIName(name);
    return container;
}

// --- Container ---

TEST_F(WidgetsTest, TheFirstWidgetOfANameDecidesTheKindLookup) {
    // A label and a container share the name "item", with the label added first. The lookup
    // settles on the first widget of that name and then checks its kind, so asking for a container
    // answers null although one exists further on.
    NAK_UIContainer* root = NAK_UIContainer::create();
    root->addChild(engine::Node::create());  // not a widget: skipped
    NAK_Label* label = namedLabel("item");
    root->addChild(label);
    root->addChild(namedContainer("item"));
    EXPECT_EQ(root->getUIChildByName("item"), label);
    EXPECT_EQ(root->getChildLabelByName("item"), label);
    EXPECT_EQ(root->getChildContainerByName("item"), nullptr);
    EXPECT_EQ(root->getChildButtonByName("item"), nullptr);
    EXPECT_EQ(root->getUIChildByName("Item"), nullptr);  // case counts
    // The whole name has to match; a leading part of it finds nothing.
    EXPECT_EQ(root->getUIChildByName("ite"), nullptr);
}

TEST_F(WidgetsTest, KindLookupsAnswerTheirKind) {
    NAK_UIContainer* root = NAK_UIContainer::create();
    NAK_Button* button = NAK_Button::create();
    button->setUIName("btn");
    NAK_Image* image = NAK_Image::create();
    image->init();
    image->setUIName("img");
    NAK_UILoader* loader = NAK_UILoader::createWithSize(10, 10);
    loader->setUIName("icon");
    NAK_ControlButton* click = NAK_ControlButton::createWithSize(30, 20);
    click->setUIName("mc_click");
    // The casts give the braced list a single element type; with four different pointer types the
    // loop's list could not be deduced.
    for (engine::Node* child :
         {static_cast<engine::Node*>(button), static_cast<engine::Node*>(image),
          static_cast<engine::Node*>(loader), static_cast<engine::Node*>(click)}) {
        root->addChild(child);
    }
    EXPECT_EQ(root->getChildButtonByName("btn"), button);
    EXPECT_EQ(root->getChildSpriteByName("img"), image);
    EXPECT_EQ(root->getChildUILoader("icon"), loader);
    // The control button is found through the container lookup: it counts as a container, not as a
    // NAK_Button.
    EXPECT_EQ(root->getChildContainerByName("mc_click"), click);
    // The name exists but belongs to another kind, so the answer is null and not a wrongly cast
    // pointer.
    EXPECT_EQ(root->getChildTextInput("btn"), nullptr);
    EXPECT_EQ(root->getChildImageLabelByName("img"), nullptr);
    EXPECT_EQ(click->getContentSize().width, 30);
    EXPECT_EQ(click->getContentSize().height, 20);
    EXPECT_EQ(click->getUIParentContainer(), root);
}

// The index is signed and checked at both ends: with one child, 0 answers it, while 1 and -1
// answer null. An empty container already answers null for 0.
TEST_F(WidgetsTest, ChildAtAnswersNullOutsideTheList) {
    NAK_UIContainer* root = NAK_UIContainer::create();
    EXPECT_EQ(root->getChildAt(0), nullptr);
    NAK_Label* label = namedLabel("a");
    root->addChild(label);
    EXPECT_EQ(root->getChildAt(0), label);
    EXPECT_EQ(root->getChildAt(1), nullptr);
    EXPECT_EQ(root->getChildAt(-1), nullptr);
}

// Builds two branches under root: container to button, and plain node to button. The call on root
// passes from container to container, so it reaches the first button, while the plain node ends
// the walk on the other side.
TEST_F(WidgetsTest, TouchableGoesDownThroughContainersOnly) {
    NAK_UIContainer* root = NAK_UIContainer::create();
    NAK_UIContainer* inner = namedContainer("inner");
    NAK_Button* button = NAK_Button::create();
    inner->addChild(button);
    root->addChild(inner);
    engine::Node* plain = engine::Node::create();
    NAK_Button* hidden = NAK_Button::create();
    plain->addChild(hidden);
    root->addChild(plain);
    root->setAllChildrenTouchable(false);
    EXPECT_FALSE(inner->isTouchable());
    EXPECT_FALSE(button->isTouchable());
    EXPECT_TRUE(hidden->isTouchable());  // below a plain node
    // The call changes what lies below root. Its own touchable flag and its separate children flag
    // both keep their value.
    EXPECT_TRUE(root->isTouchable());
    EXPECT_TRUE(root->isTouchableChildren());
}

TEST_F(WidgetsTest, ChildrenAlphaStaysOneLevelDeep) {
    NAK_UIContainer* root = NAK_UIContainer::create();
    NAK_UIContainer* inner = namedContainer("inner");
    NAK_Label* deep = namedLabel("deep");
    inner->addChild(deep);
    root->addChild(inner);
    root->setAllChildrenAlpha(0.5f);
    // 0.5 * 255 is 127.5, and the fraction is cut off, not rounded up. The label inside inner and
    // root itself stay at the full 255.
    EXPECT_EQ(inner->getOpacity(), 127);
    EXPECT_EQ(deep->getOpacity(), 255);
    EXPECT_EQ(root->getOpacity(), 255);
}

TEST_F(WidgetsTest, AWidgetUnderAPlainNodeHasNoWidgetParent) {
    engine::Node* plain = engine::Node::create();
    NAK_UIContainer* container = NAK_UIContainer::create();
    plain->addChild(container);
    // getUIParent answers the direct parent whatever its type, whereas the two lookups below
    // answer null when that parent is not a widget of their kind. Callers therefore have to expect
    // null even for a widget that has a parent.
    EXPECT_EQ(container->getUIParent(), plain);
    EXPECT_EQ(container->getUISpriteParent(), nullptr);
    EXPECT_EQ(container->getUIParentContainer(), nullptr);
}

// --- Button ---

NAK_Button* placedButton(engine::Node* parent) {
    NAK_Button* button = NAK_Button::create();
    button->setPreferredSize(engine::Size(40, 20));
    // With the anchor in the middle, the position is the button's centre: half of 40 and half of
    // 20 on either side of 50 give the box noted below. The parent stays at the origin, so touches
    // can use the same numbers.
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setPosition(50, 50);  // covers (30, 40) .. (70, 60)
    parent->addChild(button);
    return button;
}

TEST_F(WidgetsTest, ATouchOnAButtonHighlightsItAndPlaysTheButtonSound) {
    // The recorder has to be in place before the first touch, or the sound request would go
    // unrecorded.
    RecordingSound sound;
    engine::Node* parent = engine::Node::create();
    NAK_Button* button = placedButton(parent);
    EventCounter counter;
    // 0x1FF sets the nine lowest event bits, so the zero count at the end covers a wide
    // subscription and not just one event that happened not to fire.
    button->addTargetWithActionForControlEvents(
        &counter, static_cast<engine::SelControlHandler>(&EventCounter::onEvent), 0x1FF);
    // (10, 10) lies outside the button's box. The touch is refused and must leave no sound behind,
    // so the later check can expect exactly one entry.
    EXPECT_FALSE(button->ccTouchBegan(touchAt(10, 10), nullptr));
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(button->ccTouchBegan(touchAt(50, 50), nullptr));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getState(), engine::ControlState::Highlighted);
    // The sound belongs to the start of the touch: it is already there before ccTouchEnded is
    // called.
    EXPECT_EQ(sound.played, std::vector<int>{4});
    button->ccTouchEnded(touchAt(50, 50), nullptr);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->getState(), engine::ControlState::Normal);
    EXPECT_EQ(counter.events, 0);  // what a click means is the screen's matter
}

TEST_F(WidgetsTest, ADisabledOrHiddenButtonRefusesTouches) {
    RecordingSound sound;
    engine::Node* parent = engine::Node::create();
    NAK_Button* button = placedButton(parent);
    button->setEnabled(false);
    EXPECT_FALSE(button->ccTouchBegan(touchAt(50, 50), nullptr));
    // Enabled again first, so that the hidden parent is the one reason left for refusing. The
    // button itself is still visible, which means the check has to look at its ancestors too.
    button->setEnabled(true);
    parent->setVisible(false);
    EXPECT_FALSE(button->ccTouchBegan(touchAt(50, 50), nullptr));
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(WidgetsTest, ButtonStatesFollowSelectionThenEnabling) {
    NAK_Button* button = NAK_Button::create();
    // Disabled wins over highlighted: highlighting a disabled button does not change the state it
    // reports.
    button->setEnabled(false);
    button->setHighlighted(true);
    EXPECT_EQ(button->getState(), engine::ControlState::Disabled);
    button->setEnabled(true);
    button->setSelected(true);
    EXPECT_EQ(button->getState(), engine::ControlState::Selected);
    // While the button is selected, neither setting nor clearing the highlight changes the
    // reported state. The highlight is cleared before the selection, so the state falls back to
    // Normal at the end.
    button->setHighlighted(true);
    EXPECT_EQ(button->getState(), engine::ControlState::Selected);
    button->setHighlighted(false);
    EXPECT_EQ(button->getState(), engine::ControlState::Selected);
    button->setSelected(false);
    EXPECT_EQ(button->getState(), engine::ControlState::Normal);
}

TEST_F(WidgetsTest, AHighlightedButtonZoomsWithTheZoomTag) {
    NAK_Button* button = NAK_Button::create();
    button->setHighlighted(true);
    EXPECT_NE(button->getActionByTag(engine::ControlButton::kZoomActionTag), nullptr);
    EXPECT_EQ(button->numberOfRunningActions(), 1u);
    // Zooming is switched off while the zoom action is still running. Dropping the highlight must
    // stop that action all the same and start no new one, hence the count of zero.
    button->setZoomOnTouchDown(false);
    button->setHighlighted(false);
    EXPECT_EQ(button->numberOfRunningActions(), 0u);
}

// --- Image label ---

TEST_F(WidgetsTest, ImageLabelsAlignTheirInkInTheBox) {
    // The path goes through a shell command line, so it is put in single quotes to survive spaces;
    // a path that itself contains a single quote would break the command.
    const auto rows = naktest::pythonTable("imagelabel_align.py", "'" + kDigitsFnt + "'");
    // Without this check a script that failed to run would give no rows, the loop would do nothing
    // and the test would pass.
    ASSERT_FALSE(rows.empty()) << "imagelabel_align.py did not run";
    // Each row needs six words: the text, the box width, the last argument of create, and the
    // expected x for alignments 0, 1 and 2. A shorter row would be read past its end.
    for (const auto& row : rows) {
        std::string text = row[0];
        // The table is split at white space, so a text containing spaces arrives with underscores
        // in their place and is turned back here.
        for (char& c : text) c = c == '_' ? ' ' : c;
        SCOPED_TRACE(text);
        NAK_ImageLabel* label =
            NAK_ImageLabel::create(text, kDigitsFnt, std::stoi(row[1]), 20, std::stof(row[2]));
        ASSERT_NE(label->getLabel(), nullptr);
        // One label goes through all three alignments in turn, so each place must be worked out
        // afresh and not added to the one before.
        for (int alignment = 0; alignment < 3; ++alignment) {
            label->setAlignment(alignment);
            EXPECT_FLOAT_EQ(label->getLabel()->getPositionX(), std::stof(row[3 + alignment]));
        }
    }
}

TEST_F(WidgetsTest, AnImageLabelRealignsOnNewText) {
    NAK_ImageLabel* label = NAK_ImageLabel::create("0", kDigitsFnt, 100, 20, 0);
    label->setAlignment(NAK_ImageLabel::kRight);
    // Nineteen digits aligned right in a box 100 wide are expected at x 0, not at a negative x:
    // the text is not pushed out past the left edge.
    label->setString("1234567890123456789");
    EXPECT_FLOAT_EQ(label->getLabel()->getPositionX(), 0);
    label->setAlignment(7);  // unknown: the place stays
    // The new text is short, so aligning it right would move it away from 0. Staying at 0 shows
    // that an unknown alignment skips the placing.
    label->setString("0");
    EXPECT_FLOAT_EQ(label->getLabel()->getPositionX(), 0);
    // The size reported is that of the box, which does not follow the text.
    EXPECT_EQ(label->getContentSize().width, 100);
    ASSERT_NE(label->getFirstBMFSprite(), nullptr);
}

TEST_F(WidgetsTest, AnImageLabelWithoutItsFontStaysEmpty) {
    // A font that cannot be loaded does not make create fail: the caller gets a label with no
    // inner text node. Code using getLabel or getFirstBMFSprite must therefore be ready for null,
    // and setString must add nothing.
    NAK_ImageLabel* label = NAK_ImageLabel::create("12", kData + "/missing.fnt", 50, 20, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLabel(), nullptr);
    EXPECT_EQ(label->getFirstBMFSprite(), nullptr);
    label->setString("3");
    EXPECT_EQ(label->getChildrenCount(), 0);
}

// --- Image loader ---

TEST_F(WidgetsTest, ALoaderShrinksALargePictureAndCentresIt) {
    NAK_UILoader* loader = NAK_UILoader::createWithSize(100, 100);
    // The 200 x 100 picture has to fit a 100 x 100 box. The tighter ratio, 100 / 200 = 0.5, is
    // used for both axes, which keeps the proportions and gives 100 x 50 around the centre (50,
    // 50).
    loader->loadPNG(kData + "/pic_200x100");
    engine::Sprite* picture = loader->getChildSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 50);
    EXPECT_FLOAT_EQ(picture->getPositionY(), 50);
    loader->loadPNG(kData + "/pic_50x50");
    // Fetched again because loading another path replaces the sprite, so the earlier pointer must
    // not be used any more. This picture is smaller than the box and keeps scale 1: the loader
    // shrinks but does not enlarge.
    picture = loader->getChildSprite();
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 50);
    EXPECT_FLOAT_EQ(picture->getAnchorPoint().x, 0.5f);
}

TEST_F(WidgetsTest, ALoaderReloadsOnlyForANewPath) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    NAK_UILoader* loader = NAK_UILoader::createWithSize(100, 100);
    const std::string base = kData + "/pic_50x50";
    loader->loadPNG(base);
    engine::Sprite* first = loader->getChildSprite();
    // The same path again keeps the very same sprite, and no second child is stacked on top of it.
    loader->loadPNG(base);
    EXPECT_EQ(loader->getChildSprite(), first);
    EXPECT_EQ(loader->getChildrenCount(), 1);
    loader->loadJPG(base);  // another path (a file that does not exist): replaced, empty
    EXPECT_NE(loader->getChildSprite(), first);
    // The path is remembered with its ending, and even when the file could not be loaded. The
    // ending is what makes the JPG request differ from the PNG one with the same base.
    EXPECT_EQ(loader->getCurrentPath(), base + ".jpg");
    loader->loadPNG(base);
    EXPECT_NE(cache->textureForKey(base + ".png"), nullptr);
    // An empty path takes the sprite away but leaves the texture cached, whereas unLoad below also
    // evicts the texture and clears the path.
    loader->loadImage("", kUILoaderPNG);
    EXPECT_EQ(loader->getChildSprite(), nullptr);
    EXPECT_NE(cache->textureForKey(base + ".png"), nullptr);  // still cached
    loader->loadPNG(base);
    loader->unLoad();
    EXPECT_EQ(loader->getChildSprite(), nullptr);
    EXPECT_EQ(cache->textureForKey(base + ".png"), nullptr);
    EXPECT_EQ(loader->getCurrentPath(), "");
}

// A copy downloaded into a folder searched first hides the packaged picture from the next
// load; the loader that showed the packaged one still evicts that one, the file it loaded.
TEST_F(WidgetsTest, ALoaderEvictsThePictureItLoadedAfterACopyHidesIt) {
    testsupport::TempFolder packaged;
    testsupport::TempFolder downloads;
    ASSERT_TRUE(packaged.ok() && downloads.ok());
    std::ifstream small(kData + "/pic_50x50.png", std::ios::binary);
    std::ifstream large(kData + "/pic_200x100.png", std::ios::binary);
    packaged.put("icon.png", std::string(std::istreambuf_iterator<char>(small), {}));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> saved = files->getSearchPaths();
    // The downloads folder comes first but is still empty, so the first load of "icon" falls
    // through to the packaged file.
    files->setSearchPaths({downloads.path(), packaged.path()});
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    NAK_UILoader* loader = NAK_UILoader::createWithSize(100, 100);
    loader->loadPNG("icon");
    // The key is the full path of the file found, not the short name asked for. path() is joined
    // without a slash, so it already ends in one.
    ASSERT_NE(cache->textureForKey(packaged.path() + "icon.png"), nullptr);

    downloads.put("icon.png", std::string(std::istreambuf_iterator<char>(large), {}));
    // By now "icon.png" would resolve to the downloaded copy. Eviction has to use the path noted
    // at load time; looking the name up again would miss the packaged texture and leave it cached.
    loader->unLoad();
    EXPECT_EQ(cache->textureForKey(packaged.path() + "icon.png"), nullptr);
    loader->loadPNG("icon");
    ASSERT_NE(loader->getChildSprite(), nullptr);
    // The width tells the copies apart: the packaged picture is 50 pixels wide, the downloaded one
    // 200.
    EXPECT_EQ(loader->getChildSprite()->getTexture()->getPixelsWide(), 200);
    loader->unLoad();
    EXPECT_EQ(cache->textureForKey(downloads.path() + "icon.png"), nullptr);
    // The search paths belong to the shared FileUtils instance, so they are put back for the tests
    // that follow.
    files->setSearchPaths(saved);
}

TEST_F(WidgetsTest, LoaderKindsNameTheirEndings) {
    EXPECT_STREQ(NAK_UILoader::endingOf(1), ".jpg");
    EXPECT_STREQ(NAK_UILoader::endingOf(2), ".webp");
    EXPECT_STREQ(NAK_UILoader::endingOf(3), ".png");
    EXPECT_STREQ(NAK_UILoader::endingOf(4), ".pvr");
    EXPECT_STREQ(NAK_UILoader::endingOf(5), ".pvr.ccz");
    // Kinds run from 1 to 5, and the values just outside answer null. loadImage with such a kind
    // adds no child, as the call with 9 shows, even though a picture with that base name exists.
    EXPECT_EQ(NAK_UILoader::endingOf(0), nullptr);
    EXPECT_EQ(NAK_UILoader::endingOf(6), nullptr);
    NAK_UILoader* loader = NAK_UILoader::createWithSize(10, 10);
    loader->loadImage(kData + "/pic_50x50", 9);
    EXPECT_EQ(loader->getChildrenCount(), 0);
}

TEST_F(WidgetsTest, ALoaderFadesItsPicture) {
    NAK_UILoader* loader = NAK_UILoader::createWithSize(100, 100);
    loader->loadPNG(kData + "/pic_50x50");
    // The opacity is set after loading, and the picture takes the same value as the loader,
    // unscaled.
    loader->setOpacity(100);
    EXPECT_EQ(loader->getOpacity(), 100);
    EXPECT_EQ(loader->getChildSprite()->getOpacity(), 100);
}

// --- Images ---

TEST_F(WidgetsTest, AColourImageTakesColourAndOpacityFromARGB) {
    // The colour is packed as alpha, red, green, blue from the top byte down: 0x80 becomes the
    // opacity and FF, 20, 10 the colour.
    NAK_ColorImage* image = NAK_ColorImage::create(0x80FF2010u, 30, 12);
    EXPECT_EQ(image->getColor().r, 0xFF);
    EXPECT_EQ(image->getColor().g, 0x20);
    EXPECT_EQ(image->getColor().b, 0x10);
    EXPECT_EQ(image->getOpacity(), 0x80);
    EXPECT_EQ(image->getContentSize().width, 30);
    EXPECT_EQ(image->getContentSize().height, 12);
}

TEST_F(WidgetsTest, ABigImagePassesAlphaToItsParts) {
    NAK_BigImage* big = NAK_BigImage::create();
    NAK_ColorImage* a = NAK_ColorImage::create(0xFFFFFFFFu, 4, 4);
    NAK_ColorImage* b = NAK_ColorImage::create(0xFFFFFFFFu, 4, 4);
    // Gives b an alpha of its own before it joins: 0.2 * 255 = 51.
    b->setAlpha(0.2f);
    big->addChild(a);
    big->addChild(b);
    // initAlpha brings a down to 127 but leaves b at its own 51; multiplying the two alphas would
    // have given 25. setAlpha further down does override b and takes it to 255.
    big->initAlpha(0.5f);
    EXPECT_EQ(a->getOpacity(), 127);
    EXPECT_EQ(b->getOpacity(), 51);
    big->setAlpha(1.0f);
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_FLOAT_EQ(big->getAlpha(), 1.0f);
}

// --- Scroll and table views ---

TEST_F(WidgetsTest, EachArmingLetsOneTouchScroll) {
    NAK_ScrollView* view = NAK_ScrollView::create(engine::Size(100, 100));
    // A new view is not armed and refuses touches. Accepting one uses up the arming at once,
    // before the touch has ended, so the next touch is refused until setScrollAble(true) is called
    // again.
    EXPECT_FALSE(view->isScrollAble());
    EXPECT_FALSE(view->ccTouchBegan(touchAt(10, 10), nullptr));
    view->setScrollAble(true);
    EXPECT_TRUE(view->ccTouchBegan(touchAt(10, 10), nullptr));
    EXPECT_FALSE(view->isScrollAble());
    EXPECT_FALSE(view->ccTouchBegan(touchAt(20, 20), nullptr));
}

// Five rows of 40 x 10, each a NAK_TableViewCell that remembers its row.
class Rows : public engine::TableViewDataSource {
public:
    engine::Size tableCellSizeForIndex(engine::TableView*, unsigned int) override {
        return engine::Size(40, 10);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override {
        // Noted for reused and new cells alike, so the list shows exactly which rows the table
        // asked for and in what order.
        asked.push_back(idx);
        auto* cell = dynamic_cast<NAK_TableViewCell*>(table->dequeueCell());
        // Covers both an empty queue and a dequeued cell of another type, since dynamic_cast gives
        // null in either case.
        if (!cell) cell = NAK_TableViewCell::create();
        // Set on every request, because a reused cell still carries the row it showed before.
        cell->setIndex(idx);
        return cell;
    }
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return 5; }
    std::vector<unsigned int> asked;
};

TEST_F(WidgetsTest, ATableRefillsTheCellsInView) {
    Rows rows;
    NAK_TableView* table = NAK_TableView::create(&rows, engine::Size(40, 30));
    ASSERT_NE(dynamic_cast<NAK_UIContainer*>(table->getContainer()), nullptr);
    // Creating the table asks the source for nothing; cells appear only after reloadData.
    EXPECT_TRUE(table->getTableViewCellList().empty());
    EXPECT_TRUE(rows.asked.empty());
    table->reloadData();
    const std::vector<NAK_TableViewCell*> cells = table->getTableViewCellList();
    ASSERT_FALSE(cells.empty());
    std::vector<unsigned int> shown;
    // The rows are copied out before updateAllCell runs, since refilling may reuse the cells and
    // give them new rows. Clearing the log next leaves only the refill's own requests to compare,
    // in the same order.
    for (NAK_TableViewCell* cell : cells) shown.push_back(cell->getIndex());
    rows.asked.clear();
    table->updateAllCell();
    EXPECT_EQ(rows.asked, shown);
}

TEST_F(WidgetsTest, ATableMarksTheTouchItBegan) {
    Rows rows;
    NAK_TableView* table = NAK_TableView::create(&rows, engine::Size(40, 30));
    table->reloadData();
    EXPECT_FALSE(table->isTouchBegan());
    // The flag spans one touch: set when it begins and cleared when it ends.
    table->ccTouchBegan(touchAt(10, 10), nullptr);
    EXPECT_TRUE(table->isTouchBegan());
    table->ccTouchEnded(touchAt(10, 10), nullptr);
    EXPECT_FALSE(table->isTouchBegan());
    // A touch that began and never ended does not block the next one.
    EXPECT_TRUE(table->ccTouchBegan(touchAt(10, 10), nullptr));
    EXPECT_TRUE(table->ccTouchBegan(touchAt(12, 12), nullptr));
}

TEST_F(WidgetsTest, ACellRemembersItsRow) {
    NAK_TableViewCell* cell = NAK_TableViewCell::create();
    EXPECT_EQ(cell->getIndex(), 0u);
    cell->setIndex(7);
    EXPECT_EQ(cell->getIndex(), 7u);
}

// --- Texture handles ---

TEST_F(WidgetsTest, TextureHandlesAreListedByID) {
    EXPECT_EQ(NAK_Texture2D::createNAKTexture(kData + "/missing.png"), nullptr);
    NAK_Texture2D* first = NAK_Texture2D::createNAKTexture(kData + "/pic_50x50.png");
    NAK_Texture2D* second = NAK_Texture2D::createNAKTexture(kData + "/pic_200x100.png");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The handles have to outlive the drain below, which would otherwise free them. The test calls
    // no release of its own; the handles end through removeTextureByID.
    first->retain();
    second->retain();
    // Ids are handed out in order, so two handles made one after the other differ by one. Id 0
    // finds nothing.
    EXPECT_EQ(second->getID(), first->getID() + 1);
    EXPECT_EQ(NAK_Texture2D::getTextureByID(first->getID()), first);
    EXPECT_EQ(NAK_Texture2D::getTextureByID(0), nullptr);
    EXPECT_EQ(first->getTexture2D()->getPixelsWide(), 50);
    // Empties the pool early so that no pending reference is left to keep a handle or its texture
    // alive when the removal is checked.
    engine::AutoreleasePool::shared().drain();
    // Copied first because the handle must not be read after its removal, and the id is still
    // needed for the checks that follow.
    const uint64_t id = first->getID();
    NAK_Texture2D::removeTextureByID(id);  // the handle goes, and its texture with it
    EXPECT_EQ(NAK_Texture2D::getTextureByID(id), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey(kData + "/pic_50x50.png"),
              nullptr);
    NAK_Texture2D::removeTextureByID(id);  // nothing more
    // The registry is shared, so the second handle is taken out as well and does not stay behind
    // for later tests.
    NAK_Texture2D::removeTextureByID(second->getID());
}

}  // namespace
