// One paragraph of rich text: parses its markup (text runs, line breaks, pictures and links)
// into labels, sprites and buttons and flows them into rows no wider than the rich-text node
// that holds it. Its origin is its top-left corner; rows hang below it. Game thread only.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/colornode.h"

namespace Qar {
class XMLParser;
}

class CCMediaText;

class CCMediaParagraph : public engine::ColorNode {
public:
    // What a link reports when clicked.
    struct LinkRecord {
        int type = 0;
        std::string tag;
        int64_t data = 0;
    };

    // A new empty paragraph (autoreleased).
    static CCMediaParagraph* create();
    const char* getClassName() const override { return "CCMediaParagraph"; }

    // Wraps the markup in "<root>" ... "</root>" and builds the paragraph from its elements.
    // Markup that is not well-formed XML builds nothing (the parser logs it).
    void pareseScript(const std::string& text);
    void pareseScript(Qar::XMLParser* parser, const xmlNode* root);

    // Starts a new row first when the node does not fit, then appends it.
    void addNode(engine::Node* node);
    void append(engine::Node* node);
    void addRow();
    void newRow();
    // Aligns the current row's nodes in it and empties the row.
    void format();
    void done() { format(); }
    bool isNeedNewRow(engine::Node* node) const;
    // The rich-text node that holds this paragraph, or null.
    CCMediaText* getParentMedia() const;

    void setMaxRow(int rows) { maxRows_ = rows; }
    int getMaxRow() const { return maxRows_; }
    // Its own opacity and that of every node in it.
    void setOpacity(uint8_t opacity) override;
    // A link's touch-up-inside: reports the link's record to the rich text's listener.
    void onButtonClick(engine::Ref* sender, unsigned int event);
    void layOut() {}

    const std::map<int, LinkRecord>& getLinkTable() const { return links_; }

private:
    void addTextRun(Qar::XMLParser* parser, const xmlNode* node);
    void addImage(Qar::XMLParser* parser, const xmlNode* node);
    void addLink(Qar::XMLParser* parser, const xmlNode* node, const std::string& kind);
    float mediaWidth() const;

    std::map<int, LinkRecord> links_;
    std::vector<engine::Node*> row_;  // the current row's nodes (children, not retained here)
    int rowX_ = 0;
    int widestRow_ = 0;
    int rowHeight_ = 0;
    int rowTopY_ = 0;
    int maxRows_ = 0;
};
