// The base of every battle object the scene sorts by depth (heroes, monsters, map pieces,
// marks, drops): a node with an object type and a sort point. Game thread only.
#pragma once

#include "engine/scene/node.h"

class BaseObject : public engine::Node {
public:
    // Object types the creators set.
    enum ObjectType {
        kObjectPlain = 0,  // map pieces, drops and plain objects
        kObjectHero = 1,
        kObjectMonster = 2,
        kObjectRoadMark = 4,  // the road's start and end marks
    };

    const char* getClassName() const override { return "BaseObject"; }

    // The point the depth sort orders the object by; (0, 0) by default.
    virtual engine::Point getSortPoint();

    int getObjectType() const { return objectType_; }
    void setObjectType(int type) { objectType_ = type; }
    bool isCanSort() const { return canSort_; }
    void setCanSort(bool canSort) { canSort_ = canSort; }

protected:
    BaseObject() = default;

private:
    int objectType_ = kObjectPlain;
    bool canSort_ = true;
};
