/*
 * Drives an XML wrapper over libxml2 nodes through loading, walking, reading, editing and writing
 * out. A parser holds one document at a time, and the node pointers it hands out point into that
 * document, so the tests fetch them anew after a load. Lookups accept a null node and answer null,
 * zero or empty, which lets calls be chained without checks. Each fixture test starts with its own
 * parser holding the same small document, so edits do not carry over.
 */
#include "qar/base/xmlparser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

using Qar::XMLParser;

// The line breaks and indents become whitespace text nodes that navigation has to skip. The second
// item has an element before its text, and a different element sits between items 2 and 3, so that
// the walks have something to pass over.
const char* const kConfig =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<config version=\"3\">\n"
    "  <!-- guild settings -->\n"
    "  <corps level=\"10\" name=\"\xE5\x86\x9B\xE5\x9B\xA2\"/>\n"
    "  <item id=\"1\">first</item>\n"
    "  <item id=\"2\"><sub/>second</item>\n"
    "  <other/>\n"
    "  <item id=\"3\"/>\n"
    "</config>\n";

// The cast is needed because libxml2 names are unsigned char; the fallback text turns a null node
// into a failed comparison instead of a crash.
std::string name(const xmlNode* node) {
    return node ? reinterpret_cast<const char*>(node->name) : "(null)";
}

class XMLParserTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(parser.load_from_string(kConfig)); }
    XMLParser parser;
};

TEST_F(XMLParserTest, NavigationSkipsWhitespaceTextAndFindsByName) {
    const xmlNode* root = parser.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(name(root), "config");

    const xmlNode* first = parser.child(root, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, XML_COMMENT_NODE) << "a null name takes the first non-text child";

    const xmlNode* item = parser.child(root, "item");
    EXPECT_EQ(parser.node_attribute(item, "id").text, "1");
    const xmlNode* second = parser.next(item, "item");
    EXPECT_EQ(parser.node_attribute(second, "id").text, "2");
    const xmlNode* third = parser.next(second, "item");
    EXPECT_EQ(parser.node_attribute(third, "id").text, "3") << "other elements are passed";
    EXPECT_EQ(parser.next(third, "item"), nullptr);

    EXPECT_EQ(parser.lastChild(root, "item"), third);
    EXPECT_EQ(name(parser.lastChild(root, nullptr)), "item");
    EXPECT_EQ(parser.pre(third, "item"), second);
    // With a null name the step back stops at the nearest non-text sibling, here the element
    // between items 2 and 3.
    EXPECT_EQ(name(parser.pre(third, nullptr)), "other");
    EXPECT_EQ(parser.pre(item, "item"), nullptr);

    EXPECT_EQ(parser.child_count(root, "item"), 3);
    EXPECT_EQ(parser.child_count(root, nullptr), 6) << "the comment and five elements";
    EXPECT_EQ(parser.child_count(root, "ITEM"), 0) << "names compare exactly";
    // libxml2 names every comment node "comment", so matching on the name alone would find it.
    EXPECT_EQ(parser.child(root, "comment"), nullptr) << "a name matches elements only";
}

TEST_F(XMLParserTest, NullNodesGiveNullAndZero) {
    EXPECT_EQ(parser.child(nullptr, "item"), nullptr);
    EXPECT_EQ(parser.next(nullptr, nullptr), nullptr);
    EXPECT_EQ(parser.lastChild(nullptr, "x"), nullptr);
    EXPECT_EQ(parser.pre(nullptr, "x"), nullptr);
    EXPECT_EQ(parser.child_count(nullptr, "item"), 0);
    EXPECT_FALSE(parser.has_attribute(nullptr, "id"));
    EXPECT_TRUE(parser.node_attribute(nullptr, "id").empty());
    EXPECT_TRUE(parser.node_value(nullptr).empty());
    std::string out = "kept";
    EXPECT_FALSE(parser.getNodeContentStr(nullptr, out));
    // A null node leaves the output string as it was, unlike a failed dump, which empties it.
    EXPECT_EQ(out, "kept");
}

TEST_F(XMLParserTest, AttributesAndValues) {
    const xmlNode* corps = parser.child(parser.root(), "corps");
    EXPECT_TRUE(parser.has_attribute(corps, "level"));
    EXPECT_FALSE(parser.has_attribute(corps, "missing"));
    EXPECT_EQ(parser.node_attribute(corps, "level").asInt32(), 10);
    EXPECT_EQ(parser.node_attribute(corps, "name").text, "\xE5\x86\x9B\xE5\x9B\xA2");
    Qar::VarType missing = parser.node_attribute(corps, "missing");
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(parser.node_attribute(corps, nullptr).text, "");

    const xmlNode* item = parser.child(parser.root(), "item");
    EXPECT_EQ(parser.node_value(item).text, "first");
    const xmlNode* second = parser.next(item, "item");
    EXPECT_EQ(parser.node_value(second).text, "second") << "the first text child, after <sub/>";
    EXPECT_TRUE(parser.node_value(parser.child(parser.root(), "other")).empty());
}

TEST_F(XMLParserTest, NodeContentIntoTextAndBuffer) {
    const xmlNode* item = parser.child(parser.root(), "item");
    std::string out;
    EXPECT_TRUE(parser.getNodeContentStr(item, out));
    EXPECT_EQ(out, "first");
    EXPECT_FALSE(parser.getNodeContentStr(parser.child(parser.root(), "other"), out));

    char buffer[4];
    // Filled with 'x' so that a missing terminator or an unwritten byte shows up.
    memset(buffer, 'x', sizeof buffer);
    EXPECT_TRUE(parser.getNodeContentStr(item, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "fir") << "at most size - 1 bytes, terminated";
    char large[16];
    memset(large, 'x', sizeof large);
    EXPECT_TRUE(parser.getNodeContentStr(item, large, sizeof large));
    // The unused tail is zeroed: 5 bytes of text, then 16 - 5 = 11 zero bytes.
    EXPECT_EQ(std::string(large, sizeof large), std::string("first") + std::string(11, '\0'));
    EXPECT_FALSE(parser.getNodeContentStr(item, buffer, 0)) << "no room, nothing written";
}

TEST_F(XMLParserTest, FailedLoadLeavesNoDocument) {
    testing::internal::CaptureStdout();
    // The document loaded by SetUp is gone after this: a load that fails on its content does not
    // bring the old one back.
    EXPECT_FALSE(parser.load_from_string("<config><unclosed></config>"));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("[XMLParser::load_from_string]"), std::string::npos) << log;
    EXPECT_EQ(parser.root(), nullptr);
    EXPECT_EQ(parser.child(parser.root(), "item"), nullptr);
    std::string out = "x";
    EXPECT_FALSE(parser.dump(out, true));
    EXPECT_EQ(out, "");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(parser.load_from_memory("", 0));
    EXPECT_FALSE(parser.load_from_memory("<a>", 3));
    EXPECT_FALSE(parser.load_from_file("/nonexistent/kesra/none.xml"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(parser.root(), nullptr);
}

// A null source is refused before the current document is touched, so the earlier root pointer
// stays valid.
TEST_F(XMLParserTest, NullSourceKeepsTheDocument) {
    const xmlNode* root = parser.root();
    EXPECT_FALSE(parser.load_from_string(nullptr));
    EXPECT_FALSE(parser.load_from_memory(nullptr, 10));
    EXPECT_FALSE(parser.load_from_file(nullptr));
    EXPECT_EQ(parser.root(), root);
}

TEST_F(XMLParserTest, LoadsFromMemoryAndFile) {
    const char doc[] = "<a><b x=\"1\"/></a>trailing bytes not given";
    // 17 is the exact length of the element a; one byte more would take in the text after it, and
    // the document would no longer be well formed.
    ASSERT_TRUE(parser.load_from_memory(doc, 17));
    EXPECT_EQ(parser.node_attribute(parser.child(parser.root(), "b"), "x").text, "1");

    // mkstemp writes the final name over the X's, so this must be a writable array.
    char path[] = "/tmp/kesra-xml-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, kConfig, strlen(kConfig)), ssize_t(strlen(kConfig)));
    close(fd);
    ASSERT_TRUE(parser.load_from_file(path));
    EXPECT_EQ(parser.child_count(parser.root(), "item"), 3);
    unlink(path);

    parser.final();
    EXPECT_EQ(parser.root(), nullptr);
}

TEST_F(XMLParserTest, EditingAndDump) {
    const xmlNode* root = parser.root();
    const xmlNode* corps = parser.child(root, "corps");
    // Changing an attribute keeps its place and a new one goes last, which the dumped text below
    // depends on.
    parser.set_node_attribute(corps, "level", "11");
    parser.set_node_attribute(corps, "added", "yes");
    parser.set_node_attribute(corps, "ignored", nullptr);
    EXPECT_EQ(parser.node_attribute(corps, "level").text, "11");
    EXPECT_EQ(parser.node_attribute(corps, "added").text, "yes");
    EXPECT_FALSE(parser.has_attribute(corps, "ignored"));

    // Adds an empty child element of that name; it does not set text.
    parser.set_node_value(corps, "member");
    EXPECT_EQ(parser.child_count(corps, "member"), 1);

    EXPECT_EQ(parser.new_node(nullptr, "x"), nullptr);
    EXPECT_EQ(parser.new_node(root, nullptr), nullptr);
    xmlNode* fresh = parser.new_node(root, "fresh");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(parser.child(root, "fresh"), nullptr) << "a new node is detached";
    // Until this call the node has no parent, and a lookup from the root does not reach it.
    parser.add_child(root, fresh);
    EXPECT_EQ(parser.lastChild(root, nullptr), fresh);

    testing::internal::CaptureStdout();
    // Both this call and the next must be refused: a loop in the tree would make walks over it
    // endless.
    parser.add_child(fresh, root);  // a node cannot go inside its own subtree
    parser.add_child(fresh, fresh);
    parser.remove_child(corps, fresh);  // not its child
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(parser.root(), root);
    EXPECT_EQ(parser.lastChild(root, nullptr), fresh);

    const xmlNode* first = parser.child(root, "item");
    parser.remove_child(root, first);
    EXPECT_EQ(parser.child_count(root, "item"), 2);
    parser.add_child(nullptr, fresh);
    parser.remove_child(root, nullptr);

    std::string flat, indented;
    // Here the flag chooses indentation; in the overload that takes a node, the last argument
    // decides whether the XML declaration is written.
    ASSERT_TRUE(parser.dump(flat, false));
    ASSERT_TRUE(parser.dump(indented, true));
    EXPECT_EQ(flat.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << flat;
    EXPECT_NE(flat.find("<corps level=\"11\" name=\"\xE5\x86\x9B\xE5\x9B\xA2\" added=\"yes\">"
                        "<member/></corps>"),
              std::string::npos)
        << flat;
    EXPECT_NE(flat.find("<fresh/>"), std::string::npos);
    EXPECT_EQ(flat.find("first"), std::string::npos);

    XMLParser again;
    ASSERT_TRUE(again.load_from_string(flat.c_str()));
    EXPECT_EQ(again.node_attribute(again.child(again.root(), "corps"), "added").text, "yes");

    std::string node;
    ASSERT_TRUE(parser.dump(corps, node, false));
    // The node form indents by depth in the document: corps is one level down, so its child gets
    // four spaces and its end tag two.
    EXPECT_EQ(node,
              "<corps level=\"11\" name=\"\xE5\x86\x9B\xE5\x9B\xA2\" added=\"yes\">\n"
              "    <member/>\n"
              "  </corps>");
    ASSERT_TRUE(parser.dump(parser.child(root, "other"), node, true));
    EXPECT_EQ(node, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<other/>");
    EXPECT_FALSE(parser.dump(nullptr, node, true));
}

TEST(XMLParser, DeclarationWithoutEncodingNamesUtf8) {
    XMLParser parser;
    ASSERT_TRUE(parser.load_from_string("<a><b/></a>"));
    std::string out;
    // The source has no declaration, so the encoding written here is a default and not one read
    // from it.
    ASSERT_TRUE(parser.dump(parser.child(parser.root(), "b"), out, true));
    EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<b/>");
    // The bytes come back as they went in, although two different charsets are named.
    EXPECT_EQ(XMLParser::charConv("\xE4\xB8\xAD", "UTF-8", "GBK"), "\xE4\xB8\xAD");
}

}  // namespace
