// The parameter block: defaults, the four-value list's bounds, the OK handler and copies.
#include "ui/uicomponentpara.h"

#include <gtest/gtest.h>

namespace {

// Checks the parameter block alone, from its defaults through the bounds of its list to a full
// copy. Listener plays the receiver of the OK press: it derives from engine::Ref, and its method
// is cast to the engine's callback type so that the block can hold the pair. Blocks on the stack
// are not released; the one made with new is.
class Listener : public engine::Ref {
public:
    void onOk() { ++presses; }
    int presses = 0;
};

TEST(UIComponentPara, StartsEmpty) {
    UIComponentPara block;
    EXPECT_EQ(block.getIntParam(), 0);
    EXPECT_EQ(block.getUInt64Param(), 0u);
    EXPECT_EQ(block.getStringParam(), "");
    EXPECT_FALSE(block.getBoolParam());
    EXPECT_EQ(block.getUInt32Param(), 0u);
    EXPECT_EQ(block.getListener(), nullptr);
    EXPECT_EQ(block.getClickHandler(), nullptr);
    EXPECT_EQ(block.getReferenceCount(), 1u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(block.get_uint32ParamVecValue(i), 0u);
}

TEST(UIComponentPara, TheListHoldsFourValues) {
    UIComponentPara block;
    block.set_uint32ParamVecValue(3, 9);
    // Indexes run from 0 to 3. Writes to 7 and -1 are dropped without touching another slot, and
    // reads outside the range give 0.
    block.set_uint32ParamVecValue(7, 5);
    block.set_uint32ParamVecValue(-1, 5);
    EXPECT_EQ(block.get_uint32ParamVecValue(3), 9u);
    EXPECT_EQ(block.get_uint32ParamVecValue(4), 0u);
    EXPECT_EQ(block.get_uint32ParamVecValue(7), 0u);
    EXPECT_EQ(block.get_uint32ParamVecValue(-1), 0u);
}

TEST(UIComponentPara, ACopyIsSeparateAndKeepsTheHandler) {
    Listener listener;
    UIComponentPara block;
    block.setIntParam(13);
    // Values near the top of their types reveal narrowing: 4000000000 does not fit a signed 32-bit
    // integer.
    block.setUInt64Param(0xFFFFFFFFFFFFFFFFull);
    block.setStringparam("text");
    block.setBoolParam(true);
    block.setUInt32Param(4000000000u);
    block.set_uint32ParamVecValue(0, 1);
    block.set_uint32ParamVecValue(2, 3);
    block.setMessageBoxOnOkHandler(&listener, static_cast<engine::SelCallFunc>(&Listener::onOk));

    auto* copy = new UIComponentPara(block);
    // The count is not copied with the values; a copy starts with its own single reference, which
    // the release at the end gives up.
    EXPECT_EQ(copy->getReferenceCount(), 1u);
    EXPECT_EQ(copy->getIntParam(), 13);
    EXPECT_EQ(copy->getUInt64Param(), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(copy->getStringParam(), "text");
    EXPECT_TRUE(copy->getBoolParam());
    EXPECT_EQ(copy->getUInt32Param(), 4000000000u);
    EXPECT_EQ(copy->get_uint32ParamVecValue(2), 3u);
    // The copy points at the same listener, so the press made through it is counted on the local
    // object.
    ASSERT_EQ(copy->getListener(), &listener);
    (copy->getListener()->*copy->getClickHandler())();
    EXPECT_EQ(listener.presses, 1);

    copy->set_uint32ParamVecValue(0, 8);
    copy->setStringparam("other");
    EXPECT_EQ(block.get_uint32ParamVecValue(0), 1u);
    EXPECT_EQ(block.getStringParam(), "text");
    copy->release();
}

}  // namespace
