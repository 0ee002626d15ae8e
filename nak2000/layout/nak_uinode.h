// A top-level layout node: the base of every generated top-level layout class. initUI takes
// the layout file's assets from the cache and sizes and places the node by them. Game thread
// only.
#pragma once

#include <string>

#include "nak2000/layout/nak_uiobject.h"

namespace nak2000 {

class NAK_UINode : public NAK_UIObject {
public:
    // Out of line, for the generated layout classes (see NAK_UIObject).
    NAK_UINode();
    ~NAK_UINode() override;
    const char* getClassName() const override { return "NAK_UINode"; }

    // Remembers the file name, takes the assets of directory/fileName from the cache (parsed
    // on first use) and sets the node's content size and position to the layout's. A file
    // that cannot be parsed leaves the node without assets (the cache logs it), so every
    // factory then answers null.
    void initUI(const std::string& directory, const std::string& fileName);
    const std::string& getUIFileName() const { return fileName_; }

private:
    std::string fileName_;
};

}  // namespace nak2000
