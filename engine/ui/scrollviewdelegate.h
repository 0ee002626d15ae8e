// What a scroll view tells its delegate: that its content moved (by a touch, by deceleration,
// by a bounce back or by a program) and that its zoom scale changed. Game thread only.
#pragma once

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view);
    virtual void scrollViewDidZoom(ScrollView* view);
};

}  // namespace engine
