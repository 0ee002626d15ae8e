// Thin wrapper over one libxml2 document: load, navigate elements by name, read attributes
// and texts as VarType values, edit and serialise. Nodes are libxml2's own and belong to the
// document: they die with the next load, final() or the parser. A load that fails leaves no
// document (root() is null) and logs a line; navigation from a null node gives null or 0.
// One parser belongs to one thread at a time.
#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <string>

#include "qar/base/vartype.h"

namespace Qar {

class XMLParser {
public:
    XMLParser();
    virtual ~XMLParser();
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // Each load frees the document held and keeps the new one; it returns false, logs and
    // holds no document when the input does not parse. A null argument changes nothing.
    bool load_from_file(const char* path);
    bool load_from_string(const char* text);
    bool load_from_memory(const char* bytes, size_t size);
    // Frees the document.
    void final();

    // The root element, or null when no document is held.
    const xmlNode* root() const;

    // Navigation by exact element name; a null name matches any node that is not text.
    const xmlNode* child(const xmlNode* node, const char* name) const;
    const xmlNode* next(const xmlNode* node, const char* name) const;
    const xmlNode* lastChild(const xmlNode* node, const char* name) const;
    const xmlNode* pre(const xmlNode* node, const char* name) const;
    int child_count(const xmlNode* node, const char* name) const;

    bool has_attribute(const xmlNode* node, const char* name) const;
    // The attribute's text, or an empty value.
    VarType node_attribute(const xmlNode* node, const char* name) const;
    // The text of the node's first text child, or an empty value.
    VarType node_value(const xmlNode* node) const;
    // Copies the content of the node's first child named "text"; false when there is none or
    // it is empty. The buffer form zero-fills `buffer` and copies at most size - 1 bytes.
    bool getNodeContentStr(const xmlNode* node, std::string& out) const;
    bool getNodeContentStr(const xmlNode* node, char* buffer, size_t size) const;

    // Editing; each does nothing when a needed argument is null.
    void set_node_attribute(const xmlNode* node, const char* name, const char* value);
    // Appends a new empty child element called `name`.
    void set_node_value(const xmlNode* node, const char* name);
    // A new element not yet in the tree: give it to add_child, or free it with xmlFreeNode.
    xmlNode* new_node(const xmlNode* parent, const char* name);
    // Appends `child`; refused (with a log line) when that would put a node inside itself.
    void add_child(const xmlNode* parent, const xmlNode* child);
    // Unlinks and frees `child` when it is a child of `parent`.
    void remove_child(const xmlNode* parent, const xmlNode* child);

    // The whole document as libxml2 serialises it (indented when `format` is set); false and
    // an empty text when no document is held.
    bool dump(std::string& out, bool format) const;
    // The node serialised at level 1, indented, after an XML 1.0 declaration naming the
    // document's declared encoding (UTF-8 when none is declared) when `declaration` is set.
    bool dump(const xmlNode* node, std::string& out, bool declaration) const;

    // Returns `text` unchanged: every file is UTF-8.
    static std::string charConv(const std::string& text, const char* from, const char* to);

private:
    // Keeps `parsed` (null when the parse failed) and logs a failure.
    void take(xmlDoc* parsed, const char* operation, const char* source);

    xmlDoc* doc_ = nullptr;  // owned; null when nothing is loaded
};

}  // namespace Qar
