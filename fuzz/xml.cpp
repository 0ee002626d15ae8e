// Loads the input as an XML document, walks every element reading its attributes, values
// and contents through the parser, then serialises the document and each element.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qar/base/xmlparser.h"

namespace {

// Visits the elements under `root`, which must not be null, with a stack of its own, so deep
// nesting cannot exhaust the call stack. Children are pushed in order and popped from the back, so
// the last child is visited first.
void walk(const Qar::XMLParser& parser, const xmlNode* root) {
    std::vector<const xmlNode*> pending{root};
    std::string text;
    // Deliberately small, so that ordinary contents already reach the size limit of the bounded
    // overload.
    char buffer[8];
    int visited = 0;
    // The cap bounds the time of one input: each visit also dumps its element, so nested content
    // is serialised again at every level.
    while (!pending.empty() && visited++ < 20000) {
        const xmlNode* node = pending.back();
        pending.pop_back();
        for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
            const char* name = reinterpret_cast<const char*>(a->name);
            if (parser.has_attribute(node, name)) parser.node_attribute(node, name).asInt64();
        }
        parser.node_value(node).asDouble();
        parser.getNodeContentStr(node, text);
        parser.getNodeContentStr(node, buffer, sizeof buffer);
        parser.child_count(node, nullptr);
        parser.lastChild(node, nullptr);
        parser.pre(node, nullptr);
        if (node->name != nullptr) {
            const char* name = reinterpret_cast<const char*>(node->name);
            parser.child_count(node, name);
            parser.next(node, name);
        }
        parser.dump(node, text, true);
        for (const xmlNode* c = parser.child(node, nullptr); c != nullptr;
             c = parser.next(c, nullptr)) {
            // Only elements are queued, because the attribute list read above is meaningful for
            // that node type alone.
            if (c->type == XML_ELEMENT_NODE) pending.push_back(c);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Qar::XMLParser parser;
    if (!parser.load_from_memory(reinterpret_cast<const char*>(data), size)) return 0;
    walk(parser, parser.root());
    std::string out;
    parser.dump(out, true);
    parser.dump(out, false);
    return 0;
}
