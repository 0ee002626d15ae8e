/*
 * Loads a layout's assets through the shared cache, then sizes and places the node by them.
 */
#include "nak2000/layout/nak_uinode.h"

#include "nak2000/layout/nak_uiassets.h"

namespace nak2000 {

NAK_UINode::NAK_UINode() = default;

NAK_UINode::~NAK_UINode() = default;

void NAK_UINode::initUI(const std::string& directory, const std::string& fileName) {
    fileName_ = fileName;
    NAK_UIAssets* assets = NAK_UIAssetsCache::sharedDirector()->createUIAssets(directory, fileName);
    // Runs before the null check, so a failed load passes null on while size and position stay
    // untouched.
    initUIAssets(assets);
    if (!assets) return;
    setContentSize(engine::Size(static_cast<float>(assets->getWidth()),
                                static_cast<float>(assets->getHeight())));
    setPosition(static_cast<float>(assets->getX()), static_cast<float>(assets->getY()));
}

}  // namespace nak2000
