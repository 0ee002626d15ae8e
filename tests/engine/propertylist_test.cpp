/*
 * Feeds small property lists, written inline, to the parser and checks the resulting tree, its
 * lenient conversions and its refusals. The local parse helper passes each text under one fixed
 * document name, which the malformed cases then look for in the captured log. Failed parses return
 * false and are expected to leave a list of kind None.
 */
#include "engine/io/propertylist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PropertyList;
using Kind = engine::PropertyList::Kind;

bool parse(const std::string& text, PropertyList& out) {
    return PropertyList::parse(text.data(), text.size(), "test.plist", out);
}

TEST(PropertyList, ReadsNestedValuesAndKeepsDictionaryOrder) {
    PropertyList list;
    ASSERT_TRUE(parse(
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
        "<key>b</key><integer>-3</integer>"
        "<key>a</key><array><real>2.5</real><true/><string>x &amp; y</string><string/></array>"
        "<key>c</key><dict/>"
        "</dict></plist>",
        list));
    ASSERT_TRUE(list.isDictionary());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.keyAt(0), "b");
    EXPECT_EQ(list.keyAt(1), "a");
    // valueAt uses the same index as keyAt, in document order, so 0 is "b" although "a" sorts
    // first.
    EXPECT_EQ(list.valueAt(0).asNumber(), -3);
    const PropertyList* array = list.find("a");
    ASSERT_NE(array, nullptr);
    ASSERT_TRUE(array->isArray());
    ASSERT_EQ(array->size(), 4u);
    EXPECT_EQ(array->valueAt(0).asNumber(), 2.5);
    EXPECT_TRUE(array->valueAt(1).asBool());
    EXPECT_EQ(array->valueAt(2).getText(), "x & y");
    // An empty element is still a string, with empty text, and not a missing value.
    EXPECT_EQ(array->valueAt(3).getKind(), Kind::String);
    EXPECT_EQ(array->valueAt(3).getText(), "");
    EXPECT_EQ(list.find("c")->size(), 0u);
    EXPECT_EQ(list.find("d"), nullptr);
    EXPECT_EQ(array->find("a"), nullptr);  // not a dictionary
}

TEST(PropertyList, ConversionsFallBackForValuesOfAnotherKind) {
    PropertyList list;
    ASSERT_TRUE(
        parse("<dict><key>s</key><string>12</string><key>t</key><string>1x</string>"
              "<key>f</key><false/><key>n</key><integer>0</integer></dict>",
              list));
    EXPECT_EQ(list.find("s")->asNumber(-1), 12);
    // The whole text must be a number: "12" converts, while "1x" yields the fallback instead of 1.
    EXPECT_EQ(list.find("t")->asNumber(-1), -1);
    EXPECT_EQ(list.find("f")->asNumber(-1), -1);
    EXPECT_FALSE(list.find("f")->asBool(true));
    // Integers do convert to booleans: 0 gives false, so the fallback of true is not used.
    EXPECT_FALSE(list.find("n")->asBool(true));
    EXPECT_TRUE(list.find("s")->asBool(true));  // a string is no boolean
}

TEST(PropertyList, MalformedDocumentsAreRefusedWithALogLine) {
    // In order: empty text, no XML, a plist without a value, a key without a value, a dictionary
    // entry that is no key, an unknown element, and tags left open.
    const char* cases[] = {
        "",
        "not xml",
        "<plist></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<plist><array><float>1</float></array></plist>",
        "<plist><dict><key>a</key><integer>1</integer>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        PropertyList list;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(parse(text, list));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("test.plist"), std::string::npos);
        EXPECT_EQ(list.getKind(), Kind::None);
    }
}

TEST(PropertyList, DeepNestingIsRefusedRatherThanRecursedWithoutEnd) {
    std::string text = "<plist>";
    // Each tag is closed again below, so the depth of 90 is the one reason to refuse this text.
    for (int i = 0; i < 90; ++i) text += "<array>";
    for (int i = 0; i < 90; ++i) text += "</array>";
    text += "</plist>";
    PropertyList list;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(parse(text, list));
    // Ends the capture, since googletest allows one stderr capture at a time; the text itself is
    // not checked.
    testing::internal::GetCapturedStderr();
}

}  // namespace
