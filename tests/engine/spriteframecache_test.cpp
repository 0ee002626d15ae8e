#include "engine/render/spriteframecache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/io/fileutils.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

const std::string kPlists = std::string(KESRA_TEST_DATA_DIR) + "/plists/";

// The process-wide cache starts and ends empty; the packaged resources are the plist folder.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache()->removeSpriteFrames();
        root_ = files()->getResourceRoot();
        files()->setResourceRoot(kPlists);
    }
    void TearDown() override {
        cache()->removeSpriteFrames();
        files()->setResourceRoot(root_);
        engine::AutoreleasePool::shared().drain();
    }
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    std::string root_;
};

struct FrameCase {
    const char* plist;
    const char* frame;
    Rect rect;
    bool rotated;
    Point offset;
    Size originalSize;
    std::string textureKey;
};

TEST_F(SpriteFrameCacheTest, EachFormatOfTheSheetToolsGivesTheFramesItDescribes) {
    const std::vector<FrameCase> cases = {
        // Format 0, without metadata: the texture is named after the description.
        {"format0.plist", "hero.png", Rect(2, 4, 30, 40), false, Point(1, -2), Size(32, 44),
         kPlists + "format0.png"},
        {"format1.plist", "coin.png", Rect(0, 0, 16, 16), false, Point(0, 0), Size(16, 16),
         kPlists + "sheet1.png"},
        {"format1.plist", "gem.png", Rect(16, 0, 10, 12), false, Point(1, -1), Size(12, 14),
         kPlists + "sheet1.png"},
        {"others/others.plist", "JH_empty.png", Rect(0, 0, 4, 4), false, Point(0, 0), Size(4, 4),
         kPlists + "others/others.png"},
        {"others/others.plist", "btn_close.png", Rect(4, 0, 20, 30), true, Point(-1.5f, 2),
         Size(24, 34), kPlists + "others/others.png"},
        {"format3.plist", "star.png", Rect(1, 2, 8, 9), true, Point(0.5f, -0.5f), Size(10, 10),
         kPlists + "stars.pvr.ccz"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::string(c.plist) + " " + c.frame);
        ASSERT_TRUE(cache()->addSpriteFramesWithFile(kPlists + c.plist));
        SpriteFrame* frame = cache()->getSpriteFrameByName(c.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.originalSize);
        EXPECT_EQ(frame->getTextureKey(), c.textureKey);
        EXPECT_EQ(frame->getTexture(), nullptr);
    }
}

TEST_F(SpriteFrameCacheTest, TheGamesSheetLoadsByItsRelativePathWithARelativeTextureKey) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("others/others.plist"));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 2u);
    SpriteFrame* frame = cache()->getSpriteFrameByName("JH_empty.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTextureKey(), "others/others.png");
    // The cache holds the frame across the frame's end.
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(cache()->getSpriteFrameByName("JH_empty.png"), frame);
    EXPECT_EQ(cache()->getSpriteFrameByName("JH_missing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AFormatThreeAliasFindsItsFrame) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(kPlists + "format3.plist"));
    EXPECT_EQ(cache()->getSpriteFrameByName("star_alias.png"),
              cache()->getSpriteFrameByName("star.png"));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
}

TEST_F(SpriteFrameCacheTest, DescriptionsWithoutUsableFramesGiveNothingAndALogLine) {
    for (const char* name :
         {"noframes.plist", "badformat.plist", "notxml.plist", "missing.plist"}) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(cache()->addSpriteFramesWithFile(kPlists + name));
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find(name), std::string::npos) << logged;
        EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
    }
}

TEST_F(SpriteFrameCacheTest, AMalformedFrameIsLeftOutAndTheOthersAreTaken) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(cache()->addSpriteFramesWithFile(kPlists + "partlybad.plist"));
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("\"bad.png\""), std::string::npos) << logged;
    EXPECT_NE(logged.find("\"worse.png\""), std::string::npos) << logged;
    EXPECT_NE(cache()->getSpriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("bad.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
}

TEST_F(SpriteFrameCacheTest, AFrameAddedByHandReplacesTheOneOfItsNameAndIsRetained) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(kPlists + "format1.plist"));
    engine::AutoreleasePool::shared().drain();
    SpriteFrame* loaded = cache()->getSpriteFrameByName("coin.png");
    loaded->retain();
    SpriteFrame* own = SpriteFrame::create("mine.png", Rect(0, 0, 2, 2));
    cache()->addSpriteFrame(own, "coin.png");
    EXPECT_EQ(cache()->getSpriteFrameByName("coin.png"), own);
    EXPECT_EQ(loaded->getReferenceCount(), 1u);  // only this test's reference is left
    loaded->release();
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(own->getReferenceCount(), 1u);
    EXPECT_EQ(own->getOriginalSize(), Size(2, 2));

    testing::internal::CaptureStderr();
    cache()->addSpriteFrame(nullptr, "x.png");
    cache()->addSpriteFrame(own, "");
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(cache()->getSpriteFrameCount(), 2u);
}

TEST_F(SpriteFrameCacheTest, RemovingByFileTakesOnlyWhatThatFileStillProvides) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(kPlists + "format1.plist"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(kPlists + "format3.plist"));
    SpriteFrame* own = SpriteFrame::create("mine.png", Rect(0, 0, 2, 2));
    cache()->addSpriteFrame(own, "gem.png");

    cache()->removeSpriteFramesFromFile(kPlists + "format1.plist");
    EXPECT_EQ(cache()->getSpriteFrameByName("coin.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("gem.png"), own);  // replaced, so it stays
    EXPECT_NE(cache()->getSpriteFrameByName("star.png"), nullptr);

    cache()->removeSpriteFramesFromFile(kPlists + "format3.plist");
    EXPECT_EQ(cache()->getSpriteFrameByName("star.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("star_alias.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
}

TEST_F(SpriteFrameCacheTest, ADescriptionIsReadOnceUntilItsFramesAreRemoved) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(kPlists + "format1.plist"));
    cache()->removeSpriteFrameByName("coin.png");
    // Loaded already: not read again, so the removed frame stays away.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(kPlists + "format1.plist"));
    EXPECT_EQ(cache()->getSpriteFrameByName("coin.png"), nullptr);

    cache()->removeSpriteFramesFromFile(kPlists + "format1.plist");
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(kPlists + "format1.plist"));
    EXPECT_NE(cache()->getSpriteFrameByName("coin.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameCount(), 2u);
}

}  // namespace
