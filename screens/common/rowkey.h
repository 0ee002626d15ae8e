// The key of a listed row, read back from a touch: list screens store the row number or the
// listed object's key (an int, an unsigned 32-bit value, a 64-bit id or a text) in the row
// widget's user data (NAK_UISprite::setUIIntData, setUIUInt32Data, setUIUInt64Data,
// setUIStringData), and the touch handler, which gets the touched widget inside the row,
// finds the row as that widget's parent. Each reader is empty when the widget is null or has
// no widget parent, so the handler does nothing for a touch outside a row. Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nak2000 {
class NAK_UISprite;
}

namespace rowkey {

// The touched widget's parent as a widget (the row layout that holds it), or null.
nak2000::NAK_UISprite* rowOf(nak2000::NAK_UISprite* touched);

std::optional<int32_t> intKey(nak2000::NAK_UISprite* touched);
std::optional<uint32_t> uint32Key(nak2000::NAK_UISprite* touched);
std::optional<uint64_t> uint64Key(nak2000::NAK_UISprite* touched);
std::optional<std::string> stringKey(nak2000::NAK_UISprite* touched);

}  // namespace rowkey
