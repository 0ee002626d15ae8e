/*
 * Gives a default-constructed point as the base object's sort point.
 */
#include "battle/baseobject.h"

engine::Point BaseObject::getSortPoint() {
    return engine::Point();
}
