// The small shared helpers: Base64 against the test vectors of RFC 4648 (section 10), the
// battle-kind table, the grid-key mirror and the node-tree walks.
#include "app/gameutil.h"

#include <gtest/gtest.h>

#include <string>

#include "app/base64.h"
#include "app/randomutil.h"
#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace {

// Each entry pairs a text with its encoding, and one loop checks both directions against the same
// row. The lengths run from zero to six bytes, so inputs that need no, one and two "=" are all
// covered.
struct Vector {
    const char* plain;
    const char* encoded;
};

// RFC 4648, section 10.
const Vector kVectors[] = {{"", ""},
                           {"f", "Zg=="},
                           {"fo", "Zm8="},
                           {"foo", "Zm9v"},
                           {"foob", "Zm9vYg=="},
                           {"fooba", "Zm9vYmE="},
                           {"foobar", "Zm9vYmFy"}};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    for (const Vector& v : kVectors) {
        std::string plain = v.plain;
        EXPECT_EQ(base64_encode(reinterpret_cast<const unsigned char*>(plain.data()), plain.size()),
                  v.encoded)
            << plain;
        EXPECT_EQ(base64_decode(v.encoded), plain) << v.encoded;
    }
}

// The three bytes split into the six-bit values 62, 63, 62 and 63, which are "+", "/", "+" and
// "/". With every byte above 0x7f, the case also catches sign extension in either direction.
TEST(Base64, HighBytesUseTheLastTwoLetters) {
    const unsigned char bytes[] = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(base64_encode(bytes, 3), "+/+/");
    EXPECT_EQ(base64_decode("+/+/"), std::string("\xfb\xff\xbf", 3));
}

// What was decoded before the stop is kept and the rest is dropped, without an error. A line break
// counts as foreign too, so wrapped text yields only its first line.
TEST(Base64, DecodingStopsAtPaddingOrAForeignCharacter) {
    EXPECT_EQ(base64_decode("Zm9v=Zm9v"), "foo");
    EXPECT_EQ(base64_decode("Zm9v*Zm9v"), "foo");
    EXPECT_EQ(base64_decode("Zm9v\nYmFy"), "foo");
}

TEST(BattleKinds, TableOfTypes) {
    struct Row {
        int type;
        bool pvp, pve, td, pk;
    };
    // In these rows every PVP type is also PK, while a PVE type is either TD (4, 5, 6, 8) or PK
    // (3, 10), never both. Types 1, 12 and 0 belong to no kind.
    const Row rows[] = {
        {1, false, false, false, false}, {2, true, false, false, true},
        {3, false, true, false, true},   {4, false, true, true, false},
        {5, false, true, true, false},   {6, false, true, true, false},
        {7, true, false, false, true},   {8, false, true, true, false},
        {9, true, false, false, true},   {10, false, true, false, true},
        {11, true, false, false, true},  {12, false, false, false, false},
        {0, false, false, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(isPVPBattle(r.type), r.pvp) << r.type;
        EXPECT_EQ(isPVEBattle(r.type), r.pve) << r.type;
        EXPECT_EQ(isTDBattle(r.type), r.td) << r.type;
        EXPECT_EQ(isPKBattle(r.type), r.pk) << r.type;
    }
}

TEST(TransformGridType, MirrorsTheRow) {
    struct Row {
        const char* key;
        int rows;
        const char* expected;
    };
    // The number after the underscore becomes rows - 1 - number, so "3_0" with 8 rows gives "3_7"
    // and mirroring again restores it; "12_2" with 5 rows is the middle and stays. Keys without a
    // number on both sides of an underscore come back unchanged.
    const Row rows[] = {{"3_0", 8, "3_7"}, {"3_7", 8, "3_0"}, {"12_2", 5, "12_2"},
                        {"0_4", 5, "0_0"}, {"", 8, ""},       {"37", 8, "37"},
                        {"a_b", 8, "a_b"}, {"3_", 8, "3_"}};
    for (const Row& r : rows) {
        // The key is rewritten in place, so each row works on its own copy and r.key still names
        // the failing row.
        std::string key = r.key;
        transformGridType(key, r.rows);
        EXPECT_EQ(key, r.expected) << r.key;
    }
}

class NodeTree : public ::testing::Test {
protected:
    // The tests never release the nodes they create; draining the shared pool after each one keeps
    // them from piling up into the next.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

TEST_F(NodeTree, SetNodeEffectChangesOnlySprites) {
    engine::Node* root = engine::Node::create();
    engine::Sprite* child = engine::Sprite::create();
    engine::Node* plain = engine::Node::create();
    engine::Sprite* grandchild = engine::Sprite::create();
    root->addChild(child);
    root->addChild(plain);
    // Hanging a sprite below a plain node shows that the walk passes through nodes it does not
    // change.
    plain->addChild(grandchild);
    setNodeEffect(root, 4);
    EXPECT_EQ(root->getShaderEffect(), 0);
    EXPECT_EQ(plain->getShaderEffect(), 0);
    EXPECT_EQ(child->getShaderEffect(), 4);
    EXPECT_EQ(grandchild->getShaderEffect(), 4);
    setNodeEffect(nullptr, 2);  // does nothing
}

TEST_F(NodeTree, FindNodeChildLooksAtDirectChildrenOnly) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    EXPECT_TRUE(findNodeChild(root, child));
    EXPECT_FALSE(findNodeChild(root, grandchild));
    // The relation is not symmetric: asking the lower node for the upper one fails.
    EXPECT_FALSE(findNodeChild(grandchild, child));
    EXPECT_FALSE(findNodeChild(nullptr, child));
}

TEST(RandomUtil, RollsArePercentages) {
    srand48(11);
    long expected[20];
    for (long& e : expected) e = lrand48() % 100;
    // Seeding again replays the same lrand48() sequence, so every getRandomValue() call must use
    // exactly one draw; an extra draw would shift all later values. The expected values have to be
    // complete before this, because the generator state is shared by the whole process.
    srand48(11);
    for (long e : expected) EXPECT_EQ(RandomUtil::sharedDirector()->getRandomValue(), e);
    EXPECT_EQ(RandomUtil::sharedDirector(), RandomUtil::sharedDirector());
}

}  // namespace
