// Told when a link of a rich text is clicked. The owning screen implements it. Game thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"

class MediaEventListener {
public:
    // `type`: 1 a linkLabel, 2 a button, a shell's own type, 5 a paragraph's click layer.
    // `tag` and `data` are what the markup carried (for a click layer, the paragraph's number
    // and 0); they come from the text shown and are not to be trusted. `point` is the clicked
    // node's origin in world coordinates.
    virtual void onNodeClick(int type, const std::string& tag, uint64_t data,
                             const engine::Point& point) = 0;

protected:
    ~MediaEventListener() = default;
};
