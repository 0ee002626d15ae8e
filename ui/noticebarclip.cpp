/*
 * Draws a bar through the base node's visit, between a scissor push and its matching pop when
 * there is a visible background to clip to.
 */
#include "ui/noticebarclip.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

void visitNoticeBarClipped(engine::Node* bar, engine::Renderer* renderer,
                           const engine::AffineTransform& parentTransform, engine::Node* background,
                           const engine::Size& box) {
    if (!renderer || !bar->isVisible() || !background || !background->isVisible()) {
        // The qualified call bypasses the bar's own visit override, which calls this function and
        // would otherwise recurse without end.
        bar->engine::Node::visit(renderer, parentTransform);
        return;
    }
    engine::Point origin = background->getPosition();
    if (bar->getParent()) origin = bar->getParent()->convertToWorldSpace(origin);
    renderer->pushScissorInPoints(engine::Rect(origin, box));
    bar->engine::Node::visit(renderer, parentTransform);
    renderer->popScissor();
}
