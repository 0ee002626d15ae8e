// The tutorial overlay "ui_newPlayerGuide" on the fixture world's guide step 901 (tests/world/
// world.json): its picture "guide_tap" (400 x 120) at (120, 240) and the hand at (320, 480) in
// the 960 row, at (120, 300) and (320, 568) in the 1136 row; sound row 6 at the touch. Below
// it a real screen whose OK button is centred on the hand's point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recordingsoundbackend.h"
#include "engine/audio/soundengine.h"
#include "engine/io/userdefault.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "layouts/UI_messagebox.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/features/guidemanager.h"
#include "nak2000/widgets/nak_button.h"
#include "screens/dialogs/newplayerguidecomponent.h"
#include "screens/startup/screensstartup.h"
#include "support/world.h"
#include "ui/uicompomentcreater.h"

namespace {

constexpr const char* kGuide = "ui_newPlayerGuide";
constexpr const char* kBelow = "ui_bag";  // a row no screen of the game builds yet
constexpr int kStep = 901;

// A screen over the message-box layout whose OK button is centred on a point of the window;
// it writes the name of every button clicked.
class ButtonScreen : public UICompoment {
public:
    ButtonScreen(engine::Point at, std::vector<std::string>* clicks) : at_(at), clicks_(clicks) {}
    void onCreationComplete() override {
        layout_ = UI_messagebox::create();
        addChild(layout_);
    }
    void onShow() override {
        UI_messagebox_mc_ok* ok = layout_ ? layout_->getMc_ok() : nullptr;
        if (!ok || !ok->getBtn_ok()) return;
        const engine::Rect box = UIObject::getUIBound(ok->getBtn_ok());
        const engine::Point centre(box.getMidX(), box.getMidY());
        ok->setPosition(ok->getPosition() + (at_ - centre));
    }
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) override {
        if (dynamic_cast<nak2000::NAK_Button*>(widget)) clicks_->push_back(widget->getUIName());
    }
    nak2000::NAK_Button* button() const { return layout_->getMc_ok()->getBtn_ok(); }

private:
    UI_messagebox* layout_ = nullptr;
    engine::Point at_;
    std::vector<std::string>* clicks_;
};

class NewPlayerGuideTest : public screenstest::WorldRig {
protected:
    void TearDown() override {
        UICompomentCreater::unregisterController(UICompomentCreater::controllerClassOf(kBelow));
        registerScreenControllers(true);
        guide.reset();
        engine::SoundEngine::end();
        WorldRig::TearDown();
    }

    // The world at that height, a guide manager of the test's own on its table, and the
    // button screen below with its button at `hand`.
    void start(int height, engine::Point hand) {
        useHeight(height);
        takeWorld();
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
        // The process's guide manager gives way to one of this test's own.
        guide = std::make_unique<GuideManager>();
        if (GuideManager::getInstance() != guide.get()) {
            delete GuideManager::getInstance();
            guide = std::make_unique<GuideManager>();
        }
        ASSERT_EQ(GuideManager::getInstance(), guide.get());
        guide->loadTable();
        UICompomentCreater::registerController(
            UICompomentCreater::controllerClassOf(kBelow),
            [this, hand] { return new ButtonScreen(hand, &clicks); });
        showScreen(kBelow, 0);
        ASSERT_NE(screenOf<ButtonScreen>(kBelow), nullptr);
        // The button is where the hand will point.
        const engine::Rect box = UIObject::getUIBound(screenOf<ButtonScreen>(kBelow)->button());
        ASSERT_TRUE(box.containsPoint(hand)) << box.origin.x << "," << box.origin.y;
    }

    // The overlay as the guide manager opens it: its block with the step's id, copied by the
    // framework into the screen's own block.
    void openGuide() {
        NewPlayerGuideComponentParam block;
        block.setGuideID(kStep);
        OverlayHooks::get().showScreen(kGuide, GuideManager::kOverlayZOrder, &block, false);
        runSeconds(1);
        engine::RecordingSoundBackend::clearJournal();
    }

    // A finger down and up at a point of the window, through the engine's touch dispatcher.
    void tapAt(engine::Point at) {
        auto* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->injectTouch(1, 1, at.x, at.y);
        touches->injectTouch(2, 1, at.x, at.y);
        runFrames(1);
    }

    static bool shown(const std::string& name) { return UIManager::sharedDirector()->isShow(name); }
    NewPlayerGuideComponent* overlay() { return screenOf<NewPlayerGuideComponent>(kGuide); }
    // The sound effects played since the last look.
    static std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const auto& entry : engine::RecordingSoundBackend::journal())
            if (entry.kind == engine::RecordingSoundBackend::Kind::PlayEffect)
                played.push_back(entry.path);
        engine::RecordingSoundBackend::clearJournal();
        return played;
    }

    std::unique_ptr<GuideManager> guide;
    std::vector<std::string> clicks;
};

TEST_F(NewPlayerGuideTest, TheGuideManagerOpensItWithTheStepsPictureAndHand) {
    ASSERT_NO_FATAL_FAILURE(start(960, {320, 480}));
    guideInfo* step = guide->getGuideInfo(kStep);
    ASSERT_NE(step, nullptr);
    guide->showGuide(step);
    runSeconds(1);
    ASSERT_TRUE(shown(kGuide));
    NewPlayerGuideComponent* screen = overlay();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getZOrder(), GuideManager::kOverlayZOrder);
    // Only the id arrives, as the block's int.
    EXPECT_EQ(NewPlayerGuideComponent::guideIdOf(screen->getComponentParam()), kStep);
    ASSERT_NE(screen->getGuideRow(), nullptr);
    EXPECT_EQ(screen->getGuideRow()->layout, 0);

    engine::Sprite* picture = screen->getPicture();
    ASSERT_NE(picture, nullptr);
    const engine::Rect box = UIObject::getUIBound(picture);
    EXPECT_FLOAT_EQ(box.origin.x, 120);
    EXPECT_FLOAT_EQ(box.origin.y, 240);
    EXPECT_FLOAT_EQ(box.size.width, 400);
    EXPECT_FLOAT_EQ(box.size.height, 120);
    ASSERT_NE(screen->getHand(), nullptr);
    const engine::Node* hand = screen->getHand();
    const engine::Point handAt = hand->getParent()->convertToWorldSpace(hand->getPosition());
    EXPECT_FLOAT_EQ(handAt.x, 320);
    EXPECT_FLOAT_EQ(handAt.y, 480);
    EXPECT_FLOAT_EQ(hand->getAnchorPoint().x, 0.5f);
    // Timing 2: nothing is played when the overlay opens.
    EXPECT_TRUE(sounds().empty());
    screenshot("newPlayerGuide_640x960.png");
}

TEST_F(NewPlayerGuideTest, ATouchOffThePictureDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(start(960, {320, 480}));
    openGuide();
    // On the button itself (the hand's point is off the picture), in a corner, just below and
    // just right of the picture.
    for (engine::Point at : {engine::Point(320, 480), engine::Point(5, 5), engine::Point(320, 239),
                             engine::Point(521, 300)}) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        tapAt(at);
        EXPECT_TRUE(shown(kGuide));
        EXPECT_TRUE(clicks.empty());
        EXPECT_TRUE(sounds().empty());
    }
}

TEST_F(NewPlayerGuideTest, ATouchOnThePicturePressesTheButtonUnderTheHand) {
    ASSERT_NO_FATAL_FAILURE(start(960, {320, 480}));
    // Anywhere on the picture: its corners and its middle.
    for (engine::Point at : {engine::Point(121, 241), engine::Point(519, 359),
                             engine::Point(320, 300), engine::Point(130, 355)}) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        openGuide();
        ASSERT_TRUE(shown(kGuide));
        clicks.clear();
        tapAt(at);
        EXPECT_FALSE(shown(kGuide));
        EXPECT_EQ(clicks, std::vector<std::string>{"btn_ok"});
        // Sound row 6 of the world, timing 2: played at the touch.
        const std::vector<std::string> played = sounds();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_NE(played[0].find("sound/ui_dialog.mp3"), std::string::npos) << played[0];
        // Hidden, the overlay holds one empty window-sized container and takes no touch.
        ASSERT_EQ(overlay()->getChildrenCount(), 1);
        const engine::Node* empty = overlay()->getChildren()[0];
        EXPECT_EQ(empty->getChildrenCount(), 0);
        EXPECT_FLOAT_EQ(empty->getContentSize().width, 640);
        EXPECT_FLOAT_EQ(empty->getContentSize().height, 960);
        EXPECT_EQ(overlay()->getPicture(), nullptr);
    }
    // With the overlay gone, a finger on the button presses it as usual; one beside it, on
    // the picture's place, does not.
    clicks.clear();
    tapAt({130, 300});
    EXPECT_TRUE(clicks.empty());
    tapAt({320, 480});
    EXPECT_EQ(clicks, std::vector<std::string>{"btn_ok"});
}

TEST_F(NewPlayerGuideTest, ATallWindowUsesTheStepsSecondRow) {
    ASSERT_NO_FATAL_FAILURE(start(1136, {320, 568}));
    openGuide();
    NewPlayerGuideComponent* screen = overlay();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getGuideRow(), nullptr);
    EXPECT_EQ(screen->getGuideRow()->layout, 1);
    ASSERT_NE(screen->getPicture(), nullptr);
    const engine::Rect box = UIObject::getUIBound(screen->getPicture());
    EXPECT_FLOAT_EQ(box.origin.x, 120);
    EXPECT_FLOAT_EQ(box.origin.y, 300);
    screenshot("newPlayerGuide_640x1136.png");
    // (200, 250) lies on the 960 row's picture only: off this one.
    tapAt({200, 250});
    EXPECT_TRUE(shown(kGuide));
    EXPECT_TRUE(clicks.empty());
    tapAt({200, 350});
    EXPECT_FALSE(shown(kGuide));
    EXPECT_EQ(clicks, std::vector<std::string>{"btn_ok"});
}

// The outline node: its four sides drawn in its colour, its inside left as it was.
TEST_F(NewPlayerGuideTest, TheRectBorderDrawsItsOutline) {
    EXPECT_EQ(NewPlayerGuideRectBorder::create(-1, 10, engine::Color4B(255, 0, 0, 255)), nullptr);
    NewPlayerGuideRectBorder* border =
        NewPlayerGuideRectBorder::create(200, 100, engine::Color4B(255, 0, 0, 255));
    ASSERT_NE(border, nullptr);
    EXPECT_FLOAT_EQ(border->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(border->getContentSize().height, 100);
    border->setPosition(engine::Point(100, 200));
    scene->addChild(border);
    drawFrame(scene);
    // The sides at x 100 and 300, y 200 and 300 (pixels straddling each line).
    for (auto [x, y] :
         {std::pair{100, 250}, std::pair{299, 250}, std::pair{200, 200}, std::pair{200, 299}})
        EXPECT_TRUE(enginetest::looksLike(pixelAt(x, y), 255, 0, 0, 80)) << x << "," << y;
    EXPECT_FALSE(enginetest::looksLike(pixelAt(200, 250), 255, 0, 0, 80)) << pixelAt(200, 250);
    border->removeFromParent();
}

}  // namespace
