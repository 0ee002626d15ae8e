// The reward icon: the holder remembers the reward's kind and id, is filled through
// UIDataManager, and a touch on it shows the tips screen of that hero or item.
#include "screens/common/rewardicon.h"

#include <gtest/gtest.h>

#include <string>

#include "common/block_fixture.h"
#include "engine/text/labelbmfont.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"

namespace {

class RewardIconTest : public commontest::BlockTest {
protected:
    void SetUp() override {
        BlockTest::SetUp();
        journalRow("ui_itemtips", "tips");
        // On the scene, so that it outlives the frames the test runs.
        holder = nak2000::NAK_UIContainer::create();
        scene->addChild(holder);
        count = nak2000::NAK_ImageLabel::create(
            "", std::string(KESRA_SOURCE_DIR) + "/tests/engine/data/fonts/digits.fnt", 40, 20, 0);
        ASSERT_NE(count->getLabel(), nullptr);
        count->setUIName("txt_num");
        holder->addChild(count);
    }
    UIComponentPara* tipsBlock() const {
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips");
        return screen ? screen->getComponentParam() : nullptr;
    }
    nak2000::NAK_UIContainer* holder = nullptr;
    nak2000::NAK_ImageLabel* count = nullptr;
};

TEST_F(RewardIconTest, TheHolderRemembersTheRewardAndShowsItsTips) {
    struct Reward {
        int kind;
        uint32_t id;
    };
    for (const Reward& reward : {Reward{1, 1201}, Reward{2, 40017}, Reward{4, 853}}) {
        SCOPED_TRACE(testing::Message() << "kind " << reward.kind << ", id " << reward.id);
        rewardicon::fill(holder, reward.kind, reward.id, 3, IMG_SIZE_SMALL);
        EXPECT_EQ(holder->getUIIntData(), reward.kind);
        EXPECT_EQ(holder->getUIUInt32Data(), reward.id);
        // Filled through UIDataManager: the count is written even for an id without a row.
        EXPECT_EQ(count->getLabel()->getString(), "3");

        ASSERT_TRUE(rewardicon::showTips(holder));
        EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_itemtips"));
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips");
        EXPECT_EQ(screen->getZOrder(), 499);
        UIComponentPara* block = tipsBlock();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getIntParam(), reward.kind);
        EXPECT_EQ(block->getUInt64Param(), reward.id);
        UIManager::sharedDirector()->hide("ui_itemtips");
        runFrames(60);
    }
}

TEST_F(RewardIconTest, AHolderWithoutARewardShowsNoTips) {
    EXPECT_FALSE(rewardicon::showTips(nullptr));
    EXPECT_FALSE(rewardicon::showTips(holder));  // nothing remembered yet
    rewardicon::fill(holder, 2, 0, 5, IMG_SIZE_SMALL);
    EXPECT_FALSE(rewardicon::showTips(holder));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips"), nullptr);
    rewardicon::fill(nullptr, 2, 7, 5, IMG_SIZE_SMALL);  // nothing to fill, nothing breaks
}

}  // namespace
