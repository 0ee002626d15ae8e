/*
 * Checks the bookkeeping of TextureCache: which key finds which texture, what replacing and
 * removing do, and when a texture counts as unused. Each test has its own cache and feeds it small
 * generated pictures, so hardly any real files are involved. Where files matter, a temporary
 * folder becomes the search path of the shared FileUtils, which the fixture restores. Reference
 * counts decide the outcome in several tests, so the order of retain, release and draining the
 * autorelease pool is part of what they test.
 */
#include "engine/render/texturecache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "drawing_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "support/temp_folder.h"

namespace {

using engine::Color4B;
using engine::Texture2D;
using engine::TextureCache;
using enginetest::Picture;

// Texture-cache bookkeeping needs no GL: textures wait for their upload until drawn.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache.removeAllTextures();
        // The search paths belong to the shared FileUtils, not to this cache, so they are saved
        // here and put back in TearDown.
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
        cache.removeAllTextures();
        engine::AutoreleasePool::shared().drain();
    }
    TextureCache cache;
    std::vector<std::string> savedPaths;
    Picture picture{4, 4, Color4B(10, 20, 30, 255)};
};

TEST_F(TextureCacheTest, ImageUnderAKeyIsFoundByThatKey) {
    Texture2D* texture = cache.addImage(picture.image(), "uis/common.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(cache.textureForKey("uis/common.png"), texture);
    // The key comes back as it was given; compare FileKeysAreTheResolvedPath, where it names a
    // file that exists.
    EXPECT_EQ(cache.getKeyForTexture(texture), "uis/common.png");
    EXPECT_EQ(cache.textureForKey("uis/other.png"), nullptr);
    EXPECT_EQ(cache.getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, ANewImageUnderTheSameKeyReplacesTheTexture) {
    Texture2D* first = cache.addImage(picture.image(), "CCSpriteExtend");
    // Keeps the first texture alive after the cache lets go of it. This also makes the pointer
    // comparison below meaningful, as the new texture cannot be given the same address.
    first->retain();
    Texture2D* second = cache.addImage(Picture(2, 2, Color4B()).image(), "CCSpriteExtend");
    EXPECT_NE(first, second);
    EXPECT_EQ(cache.textureForKey("CCSpriteExtend"), second);
    EXPECT_EQ(cache.getTextureCount(), 1u);
    // Whoever held the old texture still has it.
    EXPECT_EQ(first->getPixelsWide(), 4);
    first->release();
}

TEST_F(TextureCacheTest, RemoveByTextureAndByKey) {
    Texture2D* texture = cache.addImage(picture.image(), "a.png");
    // One texture under two keys: the cache now has two entries for it, and three with "c.png".
    ASSERT_TRUE(cache.addTexture(texture, "b.png"));
    cache.addImage(picture.image(), "c.png");
    EXPECT_EQ(cache.getTextureCount(), 3u);
    // Removing by texture clears all of its keys, while removing by key, further down, takes one
    // entry and ignores a key that is not there.
    cache.removeTexture(texture);
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("b.png"), nullptr);
    EXPECT_EQ(cache.getTextureCount(), 1u);
    cache.removeTextureForKey("c.png");
    cache.removeTextureForKey("never.png");
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomethingElseHolds) {
    Texture2D* held = cache.addImage(picture.image(), "held.png");
    engine::Sprite* sprite = engine::Sprite::createWithTexture(held);
    sprite->retain();
    Texture2D* twice = cache.addImage(picture.image(), "twice.png");
    // Two references to this texture come from the cache itself and none from outside. A test for
    // a count above 1 alone would take it for used; it has to go all the same.
    cache.addTexture(twice, "twice-again.png");
    cache.addImage(picture.image(), "loose.png");
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("held.png"), held);
    EXPECT_EQ(cache.textureForKey("loose.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("twice.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("twice-again.png"), nullptr);
    EXPECT_EQ(cache.getTextureCount(), 1u);
    // Releasing drops the test's reference and draining drops the pool's. Only then is the sprite
    // gone and with it the last outside hold on the texture.
    sprite->release();
    engine::AutoreleasePool::shared().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, FileKeysAreTheResolvedPath) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // cache looks for it. Its text is no image: had addImage("sheet.png") below tried to decode
    // it, the result would be null instead of the cached texture.
    std::ofstream(folder.path() + "sheet.png") << "not decoded here";
    engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
    Texture2D* texture = cache.addImage(picture.image(), "sheet.png");
    // The short name and the full path are one texture.
    EXPECT_EQ(cache.textureForKey(folder.path() + "sheet.png"), texture);
    EXPECT_EQ(cache.getKeyForTexture(texture), folder.path() + "sheet.png");
    // Already cached: the file is not decoded again.
    EXPECT_EQ(cache.addImage("sheet.png"), texture);
}

TEST_F(TextureCacheTest, LoadFailuresAnswerNull) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // This file is found but cannot be decoded, whereas "missing.png" already fails at the lookup.
    std::ofstream(folder.path() + "broken.png") << "\x89PNG but cut short";
    engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    EXPECT_EQ(cache.addImage(""), nullptr);
    EXPECT_EQ(cache.addImage(nullptr, "key"), nullptr);
    EXPECT_EQ(cache.addImage(picture.image(), ""), nullptr);
    EXPECT_FALSE(cache.addTexture(nullptr, "key"));
    // None of the failures may leave an entry, or a later lookup would find a key without a usable
    // texture.
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, TheSharedCacheIsOne) {
    EXPECT_EQ(TextureCache::getInstance(), TextureCache::getInstance());
}

}  // namespace
