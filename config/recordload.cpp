/*
 * Finds a value or a container element below a parsed node.
 */
#include "config/recordload.h"

namespace config {

void load_value(const Qar::XMLParser& parser, const xmlNode* node, const char* name,
                Qar::VarType& value) {
    std::string text;
    // The attribute wins over a child element of the same name.
    if (parser.has_attribute(node, name)) {
        text = parser.node_attribute(node, name).str();
    } else if (const xmlNode* child = parser.child(node, name)) {
        text = parser.node_value(child).str();
    } else {
        return;
    }
    // Reached only once a source was found, so an absent value keeps its old contents.
    value.clear();
    value.text = text;
}

const xmlNode* find_container(const Qar::XMLParser& parser, const xmlNode* node, const char* kind,
                              const char* name) {
    // Without a child of this kind the loop never runs.
    for (const xmlNode* at = parser.child(node, kind); at != nullptr; at = parser.next(at, kind))
        if (parser.node_attribute(at, "var").str() == name) return at;
    return nullptr;
}

}  // namespace config
