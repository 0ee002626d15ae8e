/*
 * Supplies the origin as the sort point for objects that override nothing.
 */
#include "battle/units/baseobject.h"

engine::Point BaseObject::getSortPoint() {
    return engine::Point();
}
