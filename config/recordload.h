// The rules by which the configuration records read an XML element, shared by every
// generated load. A value comes from an attribute or a child element; a nested record merges
// every child element of its name; a map and a list come from the first "map" or "vector"
// child naming them in its "var" attribute. Absent parts leave what was there, so a second
// load only overwrites what the new document carries. Game thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "qar/base/vartype.h"
#include "qar/base/xmlparser.h"

namespace config {

// Attribute `name` of `node` when it has one, else the text of the first text node of its
// first child element `name` (empty when that has none); the value is reset and takes that
// text. Neither present: `value` keeps what it had.
void load_value(const Qar::XMLParser& parser, const xmlNode* node, const char* name,
                Qar::VarType& value);

// The first child element `kind` ("map" or "vector") of `node` whose "var" attribute is
// `name`; later ones are ignored. Null when there is none.
const xmlNode* find_container(const Qar::XMLParser& parser, const xmlNode* node, const char* kind,
                              const char* name);

// Loads every child element `name` of `node`, in document order, into the one `record`, so a
// later element overwrites only the values it carries.
template <typename Record>
void load_nested(const Qar::XMLParser& parser, const xmlNode* node, const char* name,
                 Record& record) {
    for (const xmlNode* child = parser.child(node, name); child != nullptr;
         child = parser.next(child, name))
        record.load(parser, child);
}

// The map `name`: its element's "key" attribute names the attribute that keys the entries;
// each child element `entryName` loads into the entry of its key (empty when it lacks the
// attribute), which is made on first use. Without such a map element `map` is left as it is.
template <typename Entry>
void load_map(const Qar::XMLParser& parser, const xmlNode* node, const char* name,
              const char* entryName, std::map<Qar::VarType, Entry>& map) {
    const xmlNode* container = find_container(parser, node, "map", name);
    if (container == nullptr) return;
    const std::string keyName = parser.node_attribute(container, "key").str();
    for (const xmlNode* entry = parser.child(container, entryName); entry != nullptr;
         entry = parser.next(entry, entryName)) {
        Qar::VarType key(parser.node_attribute(entry, keyName.c_str()).str());
        auto at = map.find(key);
        if (at == map.end()) at = map.emplace(std::move(key), Entry()).first;
        at->second.load(parser, entry);
    }
}

// The list `listName`: resized to the number of child elements `elementName` of its
// "vector" element, the i-th of which loads into the i-th list element. Without such a
// vector element `list` is left as it is.
template <typename Element>
void load_vector(const char* listName, const char* elementName, std::vector<Element>& list,
                 const Qar::XMLParser& parser, const xmlNode* node) {
    const xmlNode* container = find_container(parser, node, "vector", listName);
    if (container == nullptr) return;
    list.resize(static_cast<std::size_t>(parser.child_count(container, elementName)));
    std::size_t index = 0;
    for (const xmlNode* element = parser.child(container, elementName);
         element != nullptr && index < list.size();
         element = parser.next(element, elementName), ++index)
        list[index].load(parser, element);
}

}  // namespace config
