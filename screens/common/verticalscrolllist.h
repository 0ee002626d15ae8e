// The vertical scroll list of a screen: a scroll view the size of the layout's list area
// ("mc_touch"), added to it, whose content is one widget container holding the row nodes.
// Rows are laid out from the top: the content is as high as the rows and their gaps, and
// the offset is put where the first row shows at the top of the view. The screen owns the
// nodes through its layout; this object only points at them. Game thread only.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}
namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

class VerticalScrollList {
public:
    // Where the rows stand: each row at x, the first `top` points below the content's top,
    // each row followed by `gap` points (so the last gap is the bottom margin). A row is as
    // high as its content size unless `rowHeight` is above 0, which every row then takes.
    struct Spacing {
        float x = 0;
        float top = 0;
        float gap = 0;
        float rowHeight = 0;
    };

    // The scroll view of the area's content size (offset (0, 0), vertical), added to the
    // area, over a new empty widget container at (0, 0) with anchor (0, 0). False (logged)
    // for a null area or when made already.
    bool create(engine::Node* area);
    nak2000::NAK_ScrollView* getScrollView() const { return view_; }
    nak2000::NAK_UIContainer* getContainer() const { return container_; }
    engine::Size getViewSize() const;

    // Offset back to (0, 0) without animation and every row removed.
    void clear();
    // Adds the row to the container (after the rows there, so laid out below them).
    void addRow(engine::Node* row);
    // The container's children, in order.
    std::vector<engine::Node*> getRows() const;

    // Places the container's rows top-down by the spacing (each row's position is its
    // lower-left corner for an anchor of (0, 0)), then setContentHeight with
    // H = top + the sum of (row height + gap). Returns H.
    float layoutTopDown(const Spacing& spacing);
    // The container and the view's content take (view width, height) and the offset
    // becomes (0, view height - height) without animation: the top of the content shows.
    // Lists that place their rows by their own rules call it with their own height.
    void setContentHeight(float height);
    // The offset that shows the top of the content.
    void showTop();

private:
    nak2000::NAK_ScrollView* view_ = nullptr;        // a child of the area
    nak2000::NAK_UIContainer* container_ = nullptr;  // the view's content
};
