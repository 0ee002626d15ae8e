// Frame and bone animation files read into assets, against anim_fixture.py's own reading of
// the fixtures; the cache keyed by file name alone; the image preloader tick by tick; and the
// refusals of files that are missing or broken.
#include "nak2000/animation/nak_animationassets.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "anim_support.h"
#include "engine/render/sprite.h"
#include "engine/render/spriteframe.h"
#include "engine/scene/colornode.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_animationassetsloader.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/animation/nak_animsprite.h"
#include "nak2000/animation/nak_texture2d.h"

namespace {

using engine::Point;
using engine::Rect;
using nak2000::NAK_AnimationAssets;
using nak2000::NAK_AnimationAssetsCache;
using nak2000::NAK_AnimationAssetsLoader;
using nak2000::NAK_AnimationAssetsMap;
using naktest::Rows;

NAK_AnimationAssetsCache* cache() {
    return NAK_AnimationAssetsCache::sharedDirector();
}

// The nine numbers anim_fixture.py gives a sprite frame: rectangle, rotated, offset, size.
std::vector<double> valuesOf(const engine::SpriteFrame* frame) {
    return {frame->getRect().origin.x,      frame->getRect().origin.y,
            frame->getRect().size.width,    frame->getRect().size.height,
            frame->isRotated() ? 1.0 : 0.0, frame->getOffset().x,
            frame->getOffset().y,           frame->getOriginalSize().width,
            frame->getOriginalSize().height};
}

std::vector<double> valuesOf(const Rect& rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

// Pre-order walk of a bone tree below its root, as anim_fixture.py lists it.
void listTree(engine::Node* node, int depth, const std::vector<engine::Texture2D*>& textures,
              std::vector<std::vector<double>>* out) {
    for (engine::Node* child : node->getChildren()) {
        const engine::AffineTransform& t = child->getAdditionalTransform();
        auto* colored = dynamic_cast<engine::ColorNode*>(child);
        ASSERT_NE(colored, nullptr);
        auto* image = dynamic_cast<engine::Sprite*>(child);
        std::vector<double> values = {static_cast<double>(depth),
                                      image ? 1.0 : 0.0,
                                      t.a,
                                      t.b,
                                      t.c,
                                      t.d,
                                      t.tx,
                                      t.ty,
                                      static_cast<double>(colored->getOpacity())};
        EXPECT_EQ(child->getAnchorPoint(), Point(0, 0));
        if (image) {
            engine::SpriteFrame* frame = image->displayFrame();
            int number = 0;
            for (size_t i = 0; i < textures.size(); ++i) {
                if (textures[i] == image->getTexture()) number = static_cast<int>(i) + 1;
            }
            values.push_back(number);
            for (double v : valuesOf(frame)) values.push_back(v);
            const bool add = image->getBlendFunc() ==
                             engine::BlendFunc(engine::BlendFunc::kOne, engine::BlendFunc::kOne);
            values.push_back(add ? 1 : 0);
            EXPECT_TRUE(image->isFlipY());
        }
        out->push_back(values);
        listTree(child, depth + 1, textures, out);
    }
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << what << " value " << i;
    }
}

class AnimationAssetsTest : public naktest::AnimationTest {};

TEST_F(AnimationAssetsTest, EveryAnimationOfTheFileIsReadAsTheLayoutSays) {
    const Rows rows = naktest::fixtureRows("frames", "sceneObject", "effect.xml");
    ASSERT_FALSE(rows.empty()) << "anim_fixture.py did not run";
    NAK_AnimationAssetsMap* map = NAK_AnimationAssetsMap::create("sceneObject", "effect.xml");
    ASSERT_NE(map, nullptr);

    // Texture n is the n-th image that loaded: the empty piece takes no number.
    std::vector<engine::Texture2D*> textures;
    for (const std::string& key : naktest::keysStartingWith(rows, "texture ")) {
        textures.push_back(textureOf("sceneObject/" + key.substr(key.rfind(' ') + 1)));
    }
    ASSERT_EQ(textures.size(), 2u);
    ASSERT_EQ(map->getTextureIDs().size(), textures.size());

    const std::vector<std::string> animations = naktest::keysStartingWith(rows, "anim ");
    ASSERT_EQ(map->getMapData().size(), animations.size());
    for (const std::string& key : animations) {
        const std::string name = key.substr(5);
        SCOPED_TRACE(name);
        NAK_AnimationAssets* assets = map->getAssets(name);
        ASSERT_NE(assets, nullptr);
        const std::vector<double>& head = rows.at(key);
        EXPECT_EQ(assets->getName(), name);
        EXPECT_EQ(assets->getAnimType(), head[0]);
        EXPECT_EQ(assets->getTotalFrame(), head[1]);
        EXPECT_EQ(assets->getAssetsSize(), engine::Size(head[2], head[3]));
        for (size_t i = 0; i < textures.size(); ++i) {
            EXPECT_EQ(assets->getOriginalTextureAt(static_cast<int>(i)), textures[i]);
        }
        EXPECT_EQ(assets->getOriginalTextureAt(-1), nullptr);
        EXPECT_EQ(assets->getOriginalTextureAt(static_cast<int>(textures.size())), nullptr);

        for (const char* point :
             {"mc_gravityPoint", "mc_centerPoint", "mc_shootPoint", "mc_headPoint"}) {
            for (int flip : {0, 1}) {
                const std::string pointKey =
                    "point " + name + " " + point + " " + std::to_string(flip);
                const Point p = assets->getPointByName(point, flip);
                expectNear({p.x, p.y}, rows.at(pointKey), pointKey);
            }
        }
        for (int i = 0; i < assets->getTotalFrame(); ++i) {
            const std::string at = name + " " + std::to_string(i);
            expectNear(valuesOf(assets->getSpriteRectAt(i)), rows.at("rect " + at), "rect " + at);
            engine::SpriteFrame* frame = assets->getSpriteFrameAt(i);
            auto sprite = rows.find("sprite " + at);
            ASSERT_EQ(frame != nullptr, sprite != rows.end()) << "sprite frame " << at;
            if (frame) {
                std::vector<double> actual = valuesOf(frame);
                actual.insert(actual.begin(), frame->getTexture() == textures[0] ? 1 : 2);
                expectNear(actual, sprite->second, "sprite " + at);
            }
            engine::Node* tree = assets->getAnimNodeAt(i);
            auto bone = rows.find("bone " + at);
            ASSERT_EQ(tree != nullptr, bone != rows.end()) << "bone frame " << at;
            if (!tree) continue;
            expectNear({tree->getContentSize().width, tree->getContentSize().height}, bone->second,
                       "bone " + at);
            std::vector<std::vector<double>> nodes;
            listTree(tree, 1, textures, &nodes);
            const std::vector<std::string> expected =
                naktest::keysStartingWith(rows, "node " + at + " ");
            ASSERT_EQ(nodes.size(), expected.size()) << "nodes of " << at;
            for (size_t n = 0; n < nodes.size(); ++n) {
                const std::string nodeKey = "node " + at + " " + std::to_string(n);
                expectNear(nodes[n], rows.at(nodeKey), nodeKey);
            }
        }
        EXPECT_EQ(assets->getSpriteRectAt(assets->getTotalFrame()), Rect());
        for (const std::string& frameKey : naktest::keysStartingWith(rows, "framename " + name)) {
            const std::string frameName = frameKey.substr(frameKey.rfind(' ') + 1);
            EXPECT_EQ(assets->getFrameIndexByName(frameName), rows.at(frameKey)[0]) << frameName;
        }
        EXPECT_EQ(assets->getFrameIndexByName("no such frame"), 0);
        EXPECT_EQ(assets->getPointByName("no such point", 0), Point(head[2] / 2, head[3] / 2));
    }
}

TEST_F(AnimationAssetsTest, TheFirstAnimationOfANameStays) {
    NAK_AnimationAssetsMap* map = NAK_AnimationAssetsMap::create("sceneObject", "effect.xml");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getAssets("dup")->getAssetsSize().width, 11);
    EXPECT_EQ(map->getAssets("dup")->getTotalFrame(), 1);
    EXPECT_EQ(map->getAssets("missing"), nullptr);
    EXPECT_EQ(map->getFirstAssetsName(), "blink");

    NAK_AnimationAssets* other = map->getAssets("walk");
    map->putAssets("dup", other);
    EXPECT_NE(map->getAssets("dup"), other);
    map->putAssets("alias", other);
    EXPECT_EQ(map->getAssets("alias"), other);
    EXPECT_EQ(map->getFirstAssetsName(), "alias");
}

TEST_F(AnimationAssetsTest, KeyFramesWithoutATextureLogTheirNumberLessOne) {
    testing::internal::CaptureStderr();
    NAK_AnimationAssetsMap* map = NAK_AnimationAssetsMap::create("sceneObject", "effect.xml");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(log.find("[createSpriteFrameWithXML]original texture has not found, index=-1"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[createSpriteFrameWithXML]original texture has not found, index=2"),
              std::string::npos)
        << log;
    NAK_AnimationAssets* blink = map->getAssets("blink");
    EXPECT_EQ(blink->getSpriteFrameAt(3), nullptr);
    EXPECT_EQ(blink->getSpriteFrameAt(4), nullptr);
    // A frame that is not a key frame has its rectangle and no picture.
    EXPECT_EQ(blink->getSpriteFrameAt(2), nullptr);
    EXPECT_EQ(blink->getSpriteRectAt(2), Rect(0, -3, 3, 3));
}

TEST_F(AnimationAssetsTest, MissingOrBrokenFilesGiveNullWithOneLineNamingTheFile) {
    for (const char* file : {"absent.xml", "broken.xml"}) {
        SCOPED_TRACE(file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(cache()->createAnimationAssetsMap("sceneObject", file), nullptr);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(std::string("sceneObject/") + file), std::string::npos) << log;
        EXPECT_EQ(cache()->getAnimationAssetsMap(file), nullptr);
        EXPECT_EQ(cache()->getAnimationAssets("sceneObject", file, "x"), nullptr);
        EXPECT_TRUE(cache()->getTexturePathList("sceneObject", file).empty());
    }
}

TEST_F(AnimationAssetsTest, AFileWithoutAnImageListIsReadWithoutTextures) {
    testing::internal::CaptureStderr();
    NAK_AnimationAssetsMap* map = NAK_AnimationAssetsMap::create("sceneObject", "noimages.xml");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(log.find("sceneObject/noimages.xml has no image list"), std::string::npos) << log;
    ASSERT_NE(map->getAssets("plain"), nullptr);
    EXPECT_EQ(map->getAssets("plain")->getSpriteFrameAt(0), nullptr);
}

TEST_F(AnimationAssetsTest, TheCacheIsKeyedByTheFileNameAlone) {
    NAK_AnimationAssetsMap* first = cache()->createAnimationAssetsMap("sceneObject", "shared.xml");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache()->createAnimationAssetsMap("warriors", "shared.xml"), first);
    EXPECT_NE(cache()->getAnimationAssets("warriors", "shared.xml", "fromSceneObject"), nullptr);
    EXPECT_EQ(cache()->getAnimationAssets("warriors", "shared.xml", "fromWarriors"), nullptr);
    EXPECT_EQ(cache()->getAnimationAssetsMap("shared.xml"), first);

    // After removal the next request reads the file again, from the folder it names.
    cache()->removeAssets("shared.xml");
    cache()->removeAssets("shared.xml");
    EXPECT_EQ(cache()->getAnimationAssetsMap("shared.xml"), nullptr);
    EXPECT_NE(cache()->getAnimationAssets("warriors", "shared.xml", "fromWarriors"), nullptr);

    NAK_AnimationAssetsMap* pushed = NAK_AnimationAssetsMap::create("sceneObject", "effect.xml");
    cache()->pushAnimationAssetsMap("pushed", pushed);
    cache()->pushAnimationAssetsMap("pushed", first);
    cache()->pushAnimationAssetsMap("null", nullptr);
    EXPECT_EQ(cache()->getAnimationAssetsMap("pushed"), pushed);
    EXPECT_EQ(cache()->getAnimationAssetsMap("null"), nullptr);
    cache()->removeAllAssets();
    EXPECT_EQ(cache()->getAnimationAssetsMap("pushed"), nullptr);
}

TEST_F(AnimationAssetsTest, TexturePathsKeepTheEmptyPiece) {
    EXPECT_EQ(cache()->getTexturePathList("sceneObject", "effect.xml"),
              (std::vector<std::string>{"sceneObject/a.png", "sceneObject/", "sceneObject/b.png"}));
    EXPECT_EQ(cache()->getAnimationAssetsMap("effect.xml"), nullptr);
}

TEST_F(AnimationAssetsTest, DroppingTheMapGivesUpItsTexturesButPlayingAnimationsKeepTheirAssets) {
    NAK_AnimationAssetsMap* map = cache()->createAnimationAssetsMap("sceneObject", "effect.xml");
    ASSERT_NE(map, nullptr);
    const std::vector<uint64_t> ids = map->getTextureIDs();
    NAK_AnimationAssets* walk = map->getAssets("walk");
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(walk);
    animation->retain();
    animation->play();
    engine::AutoreleasePool::shared().drain();

    cache()->removeAllAssets();
    engine::AutoreleasePool::shared().drain();
    for (uint64_t id : ids) EXPECT_EQ(nak2000::NAK_Texture2D::getTextureByID(id), nullptr);
    EXPECT_EQ(textureOf("sceneObject/a.png"), nullptr);

    // The animation still holds its assets and their pictures.
    EXPECT_EQ(animation->getAnimationAssets(), walk);
    EXPECT_GE(walk->getReferenceCount(), 1u);
    updates(20);
    EXPECT_NE(animation->getCurrentSprite()->getTexture(), nullptr);
    EXPECT_EQ(walk->getSpriteFrameAt(0)->getRect(), Rect(0, 0, 8, 8));
    animation->release();
}

TEST_F(AnimationAssetsTest, TheLoaderDecodesOneImagePerTickThenFillsTheCache) {
    auto* loader = new NAK_AnimationAssetsLoader("warriors");
    naktest::Recorder recorder;
    loader->setLoadCompleteHandler(&recorder, naktest::handler(&naktest::Recorder::onLoaded));
    loader->loadArray({"warrior_1.xml", "warrior_2.xml"});
    // warrior_1 lists a.png and b.png, warrior_2 b.png again.
    EXPECT_EQ(loader->getPendingImages(), (std::deque<std::string>{"a.png", "b.png", "b.png"}));
    EXPECT_EQ(textureOf("warriors/a.png"), nullptr);

    // A one-tick timer fires on its second run: an image every second update.
    const std::vector<std::pair<int, size_t>> pendingAfter = {{1, 3}, {2, 2}, {3, 2}, {4, 1},
                                                              {5, 1}, {6, 0}, {7, 0}};
    int done = 0;
    for (const auto& [update, pending] : pendingAfter) {
        updates(update - done);
        done = update;
        EXPECT_EQ(loader->getPendingImages().size(), pending) << "after update " << update;
    }
    EXPECT_NE(textureOf("warriors/a.png"), nullptr);
    EXPECT_NE(textureOf("warriors/b.png"), nullptr);
    EXPECT_EQ(recorder.count("loaded"), 0);
    EXPECT_EQ(cache()->getAnimationAssetsMap("warrior_1.xml"), nullptr);

    testing::internal::CaptureStderr();
    updates(1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("NAK_AnimationAssetsCache.loadComplete........."), std::string::npos);
    ASSERT_EQ(recorder.count("loaded"), 1);
    EXPECT_EQ(recorder.calls[0].sender, loader);
    EXPECT_NE(cache()->getAnimationAssetsMap("warrior_1.xml"), nullptr);
    EXPECT_NE(cache()->getAnimationAssetsMap("warrior_2.xml"), nullptr);
    EXPECT_TRUE(nak2000::NAK_Timer::getTimerList().empty());
    updates(5);
    EXPECT_EQ(recorder.count("loaded"), 1);
    loader->release();
}

TEST_F(AnimationAssetsTest, ALoaderReleasedWhileLoadingLeavesNoTimer) {
    auto* loader = new NAK_AnimationAssetsLoader("warriors");
    loader->loadArray({"warrior_1.xml"});
    EXPECT_EQ(nak2000::NAK_Timer::getTimerList().size(), 1u);
    loader->release();
    EXPECT_TRUE(nak2000::NAK_Timer::getTimerList().empty());
    updates(10);
}

}  // namespace
