// The engine's own loaders reading an animation file: a quad particle system with its
// settings, and a sprite whose frame comes from a picture file and changes at a keyframe.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "drawing_fixture.h"
#include "engine/animation/animationreader.h"
#include "engine/animation/nodeloaderlibrary.h"
#include "engine/animation/particlesystemquadloader.h"
#include "engine/particles/particlesystemquad.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/scene.h"

namespace {

using engine::Node;
using engine::ParticleSystem;
using engine::ParticleSystemQuad;
using engine::Point;
using enginetest::EngineTest;

// Gives each test its own temporary directory with two pictures of different sizes, red at 4 by 2
// and blue at 6 by 6, so that a size alone tells which picture was loaded.
class NodeLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/nodeloader_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        red = dir + "/red.png";
        blue = dir + "/blue.png";
        ASSERT_TRUE(
            enginetest::Picture(4, 2, engine::Color4B(255, 0, 0, 255)).image()->saveToPNG(red));
        ASSERT_TRUE(
            enginetest::Picture(6, 6, engine::Color4B(0, 0, 255, 255)).image()->saveToPNG(blue));
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The texture cache is shared by the whole process; emptying it keeps this test's pictures
        // from staying loaded into the next one.
        engine::TextureCache::getInstance()->removeAllTextures();
        ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
    }
    // Writes the description and makes the animation file from it.
    std::string make(const std::string& json) {
        std::string source = dir + "/description.json";
        std::string file = dir + "/file.ccbi";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the script opens it.
        std::ofstream(source) << json;
        // KESRA_SOURCE_DIR has to be a string literal macro, since it is joined to its neighbours
        // at compile time. The single quotes keep each path one shell argument.
        std::string command = "python3 '" KESRA_SOURCE_DIR "/tests/support/make_ccbi.py' '" +
                              source + "' '" + file + "'";
        // EXPECT rather than ASSERT, because the fatal form needs a function that returns void.
        // After a failed script the test goes on and the read has to show the damage.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    }
    // Uses a fresh reader and a fresh default library for each call, so no loader state passes
    // from one file to the next. The callers check the root for null before they use it.
    Node* read(const std::string& file) {
        return engine::AnimationReader::create(
                   engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary())
            ->readNodeGraphFromFile(file);
    }
    std::string dir;
    std::string red;
    std::string blue;
};

TEST_F(NodeLoaderTest, AParticleSystemTakesItsSettingsFromTheFile) {
    std::string file = make(R"({"root": {"class": "ParticleSystemQuad", "properties": [
        {"name": "emitterMode", "type": "integerLabeled", "value": 1},
        {"name": "positionType", "type": "integerLabeled", "value": 2},
        {"name": "posVar", "type": "point", "value": [3, 4]},
        {"name": "gravity", "type": "point", "value": [0, -10]},
        {"name": "emissionRate", "type": "float", "value": 25},
        {"name": "duration", "type": "float", "value": 2.5},
        {"name": "totalParticles", "type": "integer", "value": 40},
        {"name": "life", "type": "floatVar", "value": [1.5, 0.5]},
        {"name": "startSizeX", "type": "floatVar", "value": [12, 2]},
        {"name": "endRadius", "type": "floatVar", "value": [80, 8]},
        {"name": "rotatePerSecond", "type": "floatVar", "value": [90, 9]},
        {"name": "startColor", "type": "color4FVar", "value": [[1, 0.5, 0, 1], [0, 0, 0.25, 0]]},
        {"name": "blendFunc", "type": "blendFunc", "value": [770, 1]},
        {"name": "texture", "type": "texture", "value": ")" +
                            red + R"("},
        {"name": "rotationIsDir", "type": "check", "value": true},
        {"name": "useParticleSpeedModel", "type": "check", "value": true},
        {"name": "noSuchSetting", "type": "float", "value": 1}
    ]}})");
    Node* root = read(file);
    ASSERT_NE(root, nullptr);
    // static_cast checks nothing at run time, so the class name is confirmed first, with a fatal
    // assertion.
    ASSERT_TRUE(root->isClassNamed("ParticleSystemQuad"));
    auto* system = static_cast<ParticleSystemQuad*>(root);
    // The labelled integers map straight to the enumerations: 1 for emitterMode is Radius and 2
    // for positionType is Grouped.
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::Radius);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(system->getPosVar(), Point(3, 4));
    EXPECT_EQ(system->getGravity(), Point(0, -10));
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 25);
    EXPECT_FLOAT_EQ(system->getDuration(), 2.5f);
    EXPECT_EQ(system->getTotalParticles(), 40u);
    // The quad storage has to follow the particle total from the file, one quad for each of the 40
    // particles.
    EXPECT_EQ(system->getQuads().size(), 40u);
    EXPECT_FLOAT_EQ(system->getLife(), 1.5f);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(system->getStartSizeX(), 12);
    EXPECT_FLOAT_EQ(system->getStartSizeXVar(), 2);
    EXPECT_FLOAT_EQ(system->getEndRadius(), 80);
    EXPECT_FLOAT_EQ(system->getRotatePerSecondVar(), 9);
    EXPECT_EQ(system->getStartColor(), engine::Color4F(1, 0.5f, 0, 1));
    EXPECT_EQ(system->getStartColorVar(), engine::Color4F(0, 0, 0.25f, 0));
    EXPECT_EQ(system->getBlendFunc(), engine::BlendFunc::kAdditive);
    ASSERT_NE(system->getTexture(), nullptr);
    // A width of 4 identifies the red picture, which shows that the path in the file was followed.
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
    EXPECT_TRUE(system->getRotationIsDir());
    EXPECT_TRUE(system->getUseParticleSpeedModel());
}

// A refused count is ignored, not clamped: the system keeps its default total, and the rest of the
// node still loads.
TEST_F(NodeLoaderTest, AParticleCountBeyondTheCapOrBelowZeroIsRefused) {
    struct Case {
        int asked;
        unsigned int kept;
    };
    // The total of a system that no file has touched, which is what a refused value must leave
    // behind.
    const unsigned int plain = ParticleSystemQuad::create()->getTotalParticles();
    // The cases stand on both sides of the limit: the cap itself is accepted and one more is
    // refused. The value -1 guards the signed check, since turned into a 32-bit unsigned total it
    // would become 4294967295.
    for (const Case& c : {Case{engine::ParticleSystemQuadLoader::kMaxFileParticles,
                               engine::ParticleSystemQuadLoader::kMaxFileParticles},
                          Case{engine::ParticleSystemQuadLoader::kMaxFileParticles + 1, plain},
                          Case{2000000000, plain}, Case{-1, plain}}) {
        std::string file = make(R"({"root": {"class": "ParticleSystemQuad", "properties": [
            {"name": "totalParticles", "type": "integer", "value": )" +
                                std::to_string(c.asked) + R"(}]}})");
        Node* root = read(file);
        ASSERT_NE(root, nullptr) << c.asked;
        EXPECT_EQ(static_cast<ParticleSystemQuad*>(root)->getTotalParticles(), c.kept) << c.asked;
    }
}

// The autoPlay value matches the timeline's id 0, so the animation starts without a call from the
// test. The frame is given twice, as a plain property and as keyframes, and the sprite's content
// size shows which picture is up.
TEST_F(NodeLoaderTest, ASpriteShowsItsFrameAndSwitchesItAtTheKeyframe) {
    std::string file = make(R"({
        "timelines": [{"id": 0, "name": "swap", "duration": 1}], "autoPlay": 0,
        "root": {"class": "Sprite", "properties": [
            {"name": "displayFrame", "type": "spriteFrame", "value": ["", ")" +
                            red + R"("]},
            {"name": "flip", "type": "flip", "value": [true, false]},
            {"name": "opacity", "type": "byte", "value": 99}],
          "animated": [{"name": "displayFrame", "type": "spriteFrame", "timelines": [
            {"id": 0, "keyframes": [
              {"time": 0, "value": ["", ")" +
                            red + R"("]},
              {"time": 0.5, "value": ["", ")" +
                            blue + R"("]}]}]}]}})");
    Node* root = read(file);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->isClassNamed("Sprite"));
    auto* sprite = static_cast<engine::Sprite*>(root);
    // No frame has run yet, so this size comes from the plain displayFrame property and not from
    // the timeline.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 2));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
    EXPECT_EQ(sprite->getOpacity(), 99);
    auto* scene = engine::Scene::create();
    // The timeline advances only with the director's frames, so the node has to hang in a running
    // scene.
    director()->runWithScene(scene);
    scene->addChild(root);
    // At 60 frames a second the keyframe at 0.5 seconds falls on frame 30. After 29 frames the red
    // picture must still show, and one frame more switches to blue.
    runFrames(29);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 2));
    runFrames(1);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(6, 6));
}

}  // namespace
