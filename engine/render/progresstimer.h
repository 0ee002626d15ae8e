// Shows part of a sprite by a percentage: radial (a sector that grows clockwise from 12
// o'clock around the midpoint, a cool-down dial) or bar (a rectangle that grows from the
// midpoint in the directions of the bar change rate). The timer draws the sprite's picture
// itself, with the sprite's colour and opacity; the sprite is not a child. Its content size
// is the sprite's. Game thread only.
#pragma once

#include "engine/scene/colornode.h"

namespace engine {

class Sprite;

class ProgressTimer : public ColorNode {
public:
    enum class Type {
        Radial,
        Bar,
    };

    // A radial timer at 0 % over the sprite (retained). Null (log line) for a null sprite.
    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer() = default;
    ~ProgressTimer() override;
    const char* getClassName() const override { return "ProgressTimer"; }
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // 0 to 100; values outside are cut to the range.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Fractions of the picture: the radial centre, or the point a bar grows from.
    void setMidpoint(const Point& midpoint);
    const Point& getMidpoint() const { return midpoint_; }
    // For bars: 1 in a direction grows the bar along it, 0 keeps it whole (so (1, 0) is a
    // horizontal bar).
    void setBarChangeRate(const Point& rate);
    const Point& getBarChangeRate() const { return barChangeRate_; }
    // For bars: the part of the picture drawn at the current percentage, as fractions from
    // (0, 0) lower-left to (1, 1) upper-right.
    void getBarPart(Point& low, Point& high) const;

    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Point midpoint_ = Point(0.5f, 0.5f);
    Point barChangeRate_ = Point(1, 1);
};

}  // namespace engine
