// A sortable still image of the battle field (pieces of the map picture), sorted by its
// centre. Game thread only.
#pragma once

#include <string>

#include "battle/units/baseobject.h"

class SceneImageObject : public BaseObject {
public:
    // A new node (autoreleased, added nowhere) holding the image, both anchored at (0, 0);
    // null (with a log line) when the image does not load.
    static SceneImageObject* createWithFileName(const std::string& path);
    const char* getClassName() const override { return "SceneImageObject"; }

    // The position plus half the content size.
    engine::Point getSortPoint() override;

private:
    SceneImageObject() = default;
};
