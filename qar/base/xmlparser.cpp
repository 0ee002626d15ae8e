#include "qar/base/xmlparser.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstring>

#include "qar/base/trace.h"

namespace Qar {

namespace {

// Outside files are never fetched, and failures are reported by our own log line.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlNode* writable(const xmlNode* node) {
    return const_cast<xmlNode*>(node);
}

const xmlChar* xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

bool matches(const xmlNode* node, const char* name) {
    if (name == nullptr) return node->type != XML_TEXT_NODE;
    return node->type == XML_ELEMENT_NODE && node->name != nullptr &&
           strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// The first node from `start` on (towards later or earlier siblings) that matches.
const xmlNode* findFrom(const xmlNode* start, const char* name, bool forward) {
    for (const xmlNode* at = start; at != nullptr; at = forward ? at->next : at->prev)
        if (matches(at, name)) return at;
    return nullptr;
}

// Takes the libxml2 string and frees it.
VarType takeText(xmlChar* text) {
    if (text == nullptr) return VarType();
    VarType value(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return value;
}

// The content of the node's first child named "text" (a text node, or an element of that
// name); empty when there is none.
std::string firstTextContent(const xmlNode* node) {
    if (node == nullptr) return std::string();
    for (const xmlNode* c = node->children; c != nullptr; c = c->next) {
        if (c->name == nullptr || strcmp(reinterpret_cast<const char*>(c->name), "text") != 0)
            continue;
        return takeText(xmlNodeGetContent(c)).text;
    }
    return std::string();
}

// libxml2's message of the last failure, on one line.
std::string lastError() {
    const xmlError* error = xmlGetLastError();
    if (error == nullptr || error->message == nullptr) return "unknown error";
    std::string message = error->message;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return "line " + std::to_string(error->line) + ": " + message;
}

bool isInside(const xmlNode* node, const xmlNode* ancestor) {
    for (const xmlNode* at = node; at != nullptr; at = at->parent)
        if (at == ancestor) return true;
    return false;
}

}  // namespace

XMLParser::XMLParser() = default;

XMLParser::~XMLParser() {
    final();
}

bool XMLParser::load_from_file(const char* path) {
    if (path == nullptr) return false;
    final();
    xmlResetLastError();
    take(xmlReadFile(path, nullptr, kParseOptions), "load_from_file", path);
    return doc_ != nullptr;
}

bool XMLParser::load_from_string(const char* text) {
    if (text == nullptr) return false;
    final();
    xmlResetLastError();
    take(xmlReadDoc(xml(text), nullptr, nullptr, kParseOptions), "load_from_string", "");
    return doc_ != nullptr;
}

bool XMLParser::load_from_memory(const char* bytes, size_t size) {
    if (bytes == nullptr) return false;
    final();
    if (size > size_t(INT_MAX)) {
        TRACE("[XMLParser::load_from_memory]文本过长: %zu 字节", size);
        return false;
    }
    xmlResetLastError();
    take(xmlReadMemory(bytes, int(size), nullptr, nullptr, kParseOptions), "load_from_memory", "");
    return doc_ != nullptr;
}

void XMLParser::take(xmlDoc* parsed, const char* operation, const char* source) {
    doc_ = parsed;
    if (doc_ != nullptr && xmlDocGetRootElement(doc_) == nullptr) {
        xmlFreeDoc(doc_);
        doc_ = nullptr;
    }
    if (doc_ == nullptr)
        TRACE("[XMLParser::%s]解析失败 %s(%s)", operation, source, lastError().c_str());
}

void XMLParser::final() {
    if (doc_ != nullptr) xmlFreeDoc(doc_);
    doc_ = nullptr;
}

const xmlNode* XMLParser::root() const {
    return doc_ == nullptr ? nullptr : xmlDocGetRootElement(doc_);
}

const xmlNode* XMLParser::child(const xmlNode* node, const char* name) const {
    return node == nullptr ? nullptr : findFrom(node->children, name, true);
}

const xmlNode* XMLParser::next(const xmlNode* node, const char* name) const {
    return node == nullptr ? nullptr : findFrom(node->next, name, true);
}

const xmlNode* XMLParser::lastChild(const xmlNode* node, const char* name) const {
    return node == nullptr ? nullptr : findFrom(node->last, name, false);
}

const xmlNode* XMLParser::pre(const xmlNode* node, const char* name) const {
    return node == nullptr ? nullptr : findFrom(node->prev, name, false);
}

int XMLParser::child_count(const xmlNode* node, const char* name) const {
    int count = 0;
    for (const xmlNode* c = child(node, name); c != nullptr; c = next(c, name)) ++count;
    return count;
}

bool XMLParser::has_attribute(const xmlNode* node, const char* name) const {
    if (node == nullptr || name == nullptr) return false;
    return xmlHasProp(writable(node), xml(name)) != nullptr;
}

VarType XMLParser::node_attribute(const xmlNode* node, const char* name) const {
    if (node == nullptr || name == nullptr) return VarType();
    return takeText(xmlGetProp(writable(node), xml(name)));
}

VarType XMLParser::node_value(const xmlNode* node) const {
    if (node == nullptr) return VarType();
    for (const xmlNode* c = node->children; c != nullptr; c = c->next)
        if (c->type == XML_TEXT_NODE)
            return VarType(c->content ? reinterpret_cast<const char*>(c->content) : "");
    return VarType();
}

bool XMLParser::getNodeContentStr(const xmlNode* node, std::string& out) const {
    std::string content = firstTextContent(node);
    if (content.empty()) return false;
    out = content;
    return true;
}

bool XMLParser::getNodeContentStr(const xmlNode* node, char* buffer, size_t size) const {
    if (buffer == nullptr || size == 0) return false;
    memset(buffer, 0, size);
    std::string content = firstTextContent(node);
    if (content.empty()) return false;
    memcpy(buffer, content.data(), content.size() < size - 1 ? content.size() : size - 1);
    return true;
}

void XMLParser::set_node_attribute(const xmlNode* node, const char* name, const char* value) {
    if (node == nullptr || name == nullptr || value == nullptr) return;
    xmlSetProp(writable(node), xml(name), xml(value));
}

void XMLParser::set_node_value(const xmlNode* node, const char* name) {
    if (node == nullptr || name == nullptr) return;
    xmlNewChild(writable(node), nullptr, xml(name), nullptr);
}

xmlNode* XMLParser::new_node(const xmlNode* parent, const char* name) {
    if (parent == nullptr || name == nullptr) return nullptr;
    return xmlNewDocNode(parent->doc, nullptr, xml(name), nullptr);
}

void XMLParser::add_child(const xmlNode* parent, const xmlNode* child) {
    if (parent == nullptr || child == nullptr) return;
    // libxml2 merges an added text node into its neighbour and frees it, and a node from
    // another document would bring names from a foreign dictionary: only element-like nodes
    // of this document are moved, and never into themselves.
    bool kind = child->type == XML_ELEMENT_NODE || child->type == XML_COMMENT_NODE ||
                child->type == XML_PI_NODE || child->type == XML_CDATA_SECTION_NODE;
    if (parent->type != XML_ELEMENT_NODE || !kind || parent->doc != child->doc ||
        isInside(parent, child)) {
        TRACE("[XMLParser::add_child]拒绝添加节点 (类型 %d 到 %d)", int(child->type),
              int(parent->type));
        return;
    }
    xmlAddChild(writable(parent), writable(child));
}

void XMLParser::remove_child(const xmlNode* parent, const xmlNode* child) {
    if (parent == nullptr || child == nullptr) return;
    if (child->parent != parent) {
        TRACE("[XMLParser::remove_child]节点不是该父节点的子节点");
        return;
    }
    xmlNode* unlinked = writable(child);
    xmlUnlinkNode(unlinked);
    xmlFreeNode(unlinked);
}

bool XMLParser::dump(std::string& out, bool format) const {
    out.clear();
    if (doc_ == nullptr) return false;
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemory(doc_, &text, &size, format ? 1 : 0);
    if (text == nullptr) return false;
    out.assign(reinterpret_cast<const char*>(text), size > 0 ? size_t(size) : 0);
    xmlFree(text);
    return true;
}

bool XMLParser::dump(const xmlNode* node, std::string& out, bool declaration) const {
    out.clear();
    if (node == nullptr) return false;
    xmlBuffer* buffer = xmlBufferCreate();
    if (buffer == nullptr) return false;
    int written = xmlNodeDump(buffer, node->doc, writable(node), 1, 1);
    if (written >= 0) {
        if (declaration) {
            const xmlDoc* owner = node->doc;
            const char* encoding = owner != nullptr && owner->encoding != nullptr
                                       ? reinterpret_cast<const char*>(owner->encoding)
                                       : "UTF-8";
            out = std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n";
        }
        out.append(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                   size_t(xmlBufferLength(buffer)));
    }
    xmlBufferFree(buffer);
    return written >= 0;
}

std::string XMLParser::charConv(const std::string& text, const char*, const char*) {
    return text;
}

}  // namespace Qar
