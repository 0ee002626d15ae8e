/*
 * Gates the engine's scroll view behind armed_, which setScrollAble sets and the next touch to
 * begin uses up.
 */
#include "nak2000/widgets/nak_scrollview.h"

#include "engine/base/createautoreleased.h"
#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"

namespace nak2000 {

namespace {
constexpr int kScrollTouchPriority = 1;
}

NAK_ScrollView* NAK_ScrollView::create(const engine::Size& viewSize) {
    return engine::createAutoreleased<NAK_ScrollView>(
        [&](NAK_ScrollView* view) { return view->initWithViewSize(viewSize, nullptr); });
}

void NAK_ScrollView::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(
        this, kScrollTouchPriority, false);
}

bool NAK_ScrollView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!armed_) return false;
    const bool taken = engine::ScrollView::ccTouchBegan(touch, event);
    // Cleared whatever the engine answered, so a touch it refuses uses up the arming too, and the
    // next needs setScrollAble(true) again.
    armed_ = false;
    return taken;
}

}  // namespace nak2000
