/*
 * Reads a row's key in one of four types through one shared template: step from the touched widget
 * to its parent, stop if there is none, then apply the reader's own lambda to the row.
 */
#include "screens/common/rowkey.h"

#include "nak2000/widgets/nak_uisprite.h"

namespace rowkey {

namespace {

// The value `read` takes from the touched widget's row; empty without a row.
template <class Value, class Read>
std::optional<Value> fromRow(nak2000::NAK_UISprite* touched, Read read) {
    nak2000::NAK_UISprite* row = rowOf(touched);
    if (!row) return std::nullopt;
    // The optional tells a missing row from a key of zero: a row that stores 0 gives an optional
    // holding 0, so callers must test the optional itself, not its value.
    return read(*row);
}

}  // namespace

nak2000::NAK_UISprite* rowOf(nak2000::NAK_UISprite* touched) {
    return touched ? touched->getUISpriteParent() : nullptr;
}

std::optional<int32_t> intKey(nak2000::NAK_UISprite* touched) {
    return fromRow<int32_t>(touched, [](auto& row) { return row.getUIIntData(); });
}

std::optional<uint32_t> uint32Key(nak2000::NAK_UISprite* touched) {
    return fromRow<uint32_t>(touched, [](auto& row) { return row.getUIUInt32Data(); });
}

std::optional<uint64_t> uint64Key(nak2000::NAK_UISprite* touched) {
    return fromRow<uint64_t>(touched, [](auto& row) { return row.getUIUInt64Data(); });
}

std::optional<std::string> stringKey(nak2000::NAK_UISprite* touched) {
    return fromRow<std::string>(touched, [](auto& row) { return row.getUIStringData(); });
}

}  // namespace rowkey
