// One finger on the screen: its id and its locations in world coordinates (design points,
// y up): where it is, where it was at the previous phase and where it began. The touch
// dispatcher creates one per finger at its began phase. Game thread only.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;
    const char* getClassName() const override { return "Touch"; }

    // Moves the touch: the current location becomes the previous one; the first call also
    // sets the start location.
    void setTouchInfo(int id, float x, float y);
    int getID() const { return id_; }
    const Point& getLocation() const { return location_; }
    const Point& getPreviousLocation() const { return previous_; }
    const Point& getStartLocation() const { return start_; }
    bool hasStartLocation() const { return started_; }
    Point getDelta() const { return location_ - previous_; }

private:
    int id_ = 0;
    Point location_;
    Point previous_;
    Point start_;
    bool started_ = false;
};

}  // namespace engine
