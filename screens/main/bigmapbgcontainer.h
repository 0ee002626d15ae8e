// The world map's scrolling content: the map layout above a row of background tiles, one
// picture per screen width. Only the tiles around the part in view are laid out (the one
// before, the one in view and the one after); whenever the scroll view moves the container
// the wanted set is worked out again and the tiles are rebuilt only when it changed, so a
// scroll within one tile creates no sprite. Game thread only.
#pragma once

#include <string>
#include <vector>

#include "nak2000/widgets/nak_uicontainer.h"

namespace engine {
class Sprite;
}

class BigMapBGContainer : public nak2000::NAK_UIContainer {
public:
    // A container over the tile images, in map order (autoreleased).
    static BigMapBGContainer* create(const std::vector<std::string>& imageNames);
    const char* getClassName() const override { return "BigMapBGContainer"; }

    // Places the container at the position cut to whole points and lays out the tiles that
    // the new x wants.
    void setPosition(const engine::Point& position) override;
    using engine::Node::setPosition;

    // The tile image's sprite, anchored at (0, 0) and scaled by the map's global scale; null
    // when the image does not load.
    static engine::Sprite* createBGSprite(const std::string& imageName);

    // The tile width: the window width times the map's x scale, cut to whole points.
    static int tileWidth();
    // The indexes of the tiles wanted for the container at x, in the order they are laid out:
    // the tile before the one in view, the one in view, the one after, each only when the
    // list has it.
    static std::vector<int> wantedTiles(float x, int tileWidth, int imageCount);

    const std::vector<std::string>& getShownTiles() const { return shownTiles_; }
    engine::Node* getTileNode() const { return tileNode_; }
    // How many tile sprites were made so far (each rebuild makes the wanted ones anew).
    int getCreatedSpriteCount() const { return createdSprites_; }

private:
    bool initWithImages(const std::vector<std::string>& imageNames);
    void layOutTiles(float x);

    engine::Node* tileNode_ = nullptr;  // child of the container
    std::vector<std::string> imageNames_;
    std::vector<std::string> shownTiles_;
    int createdSprites_ = 0;
};
