// Asking before a request: the block reaches "ui_choisebox" on the alert layer at z-order
// 1000 with its mode and fields, the OK handler on the asking object and the callback the
// box keeps. The confirm box itself is a journalling test screen here.
#include "screens/common/confirmask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/block_fixture.h"
#include "ui/uicomponentpara.h"
#include "ui/uiobjectlayer.h"

namespace {

// The asking object whose OK handler the box calls.
class Asker : public engine::Ref {
public:
    const char* getClassName() const override { return "Asker"; }
    void onOk() { ++oks; }
    int oks = 0;
};

class ConfirmAskTest : public commontest::BlockTest {
protected:
    void SetUp() override {
        BlockTest::SetUp();
        journalRow("ui_choisebox", "box");
    }
    uitest::JournalScreen* box() const {
        return dynamic_cast<uitest::JournalScreen*>(
            UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox"));
    }
};

TEST_F(ConfirmAskTest, TheBlockReachesTheConfirmBoxOnTheAlertLayerAt1000) {
    Asker asker;
    int confirmed = 0;
    ConfirmAsk(28)
        .uint64Value(0x1122334455667788ULL)
        .uint32Value(799)
        .text("Sword")
        .flag(true)
        .listValue(0, 5)
        .listValue(3, 9)
        .onOk(&asker, static_cast<engine::SelCallFunc>(&Asker::onOk))
        .show([&confirmed] { ++confirmed; });

    uitest::JournalScreen* screen = box();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    EXPECT_EQ(screen->getParent(), UIManager::sharedDirector()->getLayer()->getAlertNode());
    EXPECT_EQ(screen->getZOrder(), 1000);

    UIComponentPara* block = screen->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 28);
    EXPECT_EQ(block->getUInt64Param(), 0x1122334455667788ULL);
    EXPECT_EQ(block->getUInt32Param(), 799u);
    EXPECT_EQ(block->getStringParam(), "Sword");
    EXPECT_TRUE(block->getBoolParam());
    EXPECT_EQ(block->get_uint32ParamVecValue(0), 5u);
    EXPECT_EQ(block->get_uint32ParamVecValue(1), 0u);
    EXPECT_EQ(block->get_uint32ParamVecValue(2), 0u);
    EXPECT_EQ(block->get_uint32ParamVecValue(3), 9u);

    // What the box's OK button does: the handler on the asker, then the callback.
    ASSERT_EQ(block->getListener(), &asker);
    (block->getListener()->*block->getClickHandler())();
    EXPECT_EQ(asker.oks, 1);
    const std::vector<std::string> journal = take();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "box.callback"), journal.end());
    ASSERT_TRUE(screen->callback_);
    screen->callback_();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ConfirmAskTest, AQuestionWithoutCallbackOrHandlerLeavesThemEmpty) {
    ConfirmAsk(16).listValue(4, 7).listValue(-1, 7).show();
    uitest::JournalScreen* screen = box();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> journal = take();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "box.no callback"), journal.end());
    UIComponentPara* block = screen->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 16);
    EXPECT_EQ(block->getListener(), nullptr);
    EXPECT_EQ(block->getClickHandler(), nullptr);
    for (int i = 0; i < UIComponentPara::kUInt32ListSize; ++i)
        EXPECT_EQ(block->get_uint32ParamVecValue(i), 0u) << i;
}

// A mode that reads more than the common fields gets a derived block of the caller's.
class CardsBlock : public UIComponentPara {
public:
    const char* getClassName() const override { return "CardsBlock"; }
    std::vector<uint64_t> cards;
};

TEST_F(ConfirmAskTest, ADerivedBlockIsHandedOverAsItIs) {
    auto* block = new CardsBlock;
    block->setIntParam(6);
    block->cards = {11, 12};
    ConfirmAsk::showBlock(block);
    uitest::JournalScreen* screen = box();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getComponentParam(), block);
    EXPECT_EQ(block->getReferenceCount(), 1u);
}

TEST_F(ConfirmAskTest, EachShowingBuildsAFreshBlock) {
    const ConfirmAsk ask = ConfirmAsk(3).uint32Value(1);
    ask.show();
    UIComponentPara* first = box()->getComponentParam();
    first->retain();
    ask.show();
    UIComponentPara* second = box()->getComponentParam();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getReferenceCount(), 1u);  // ours: the box gave its reference up
    EXPECT_EQ(second->getIntParam(), 3);
    EXPECT_EQ(second->getUInt32Param(), 1u);
    first->release();
}

}  // namespace
