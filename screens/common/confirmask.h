// How a screen asks the player before it acts: the question is the confirm box
// "ui_choisebox" in one of its modes, with the values that mode reads, an optional OK handler
// on the asking object and an optional callback the box runs when the player confirms.
// ConfirmAsk gathers them, builds the parameter block and shows the box on the alert layer at
// z-order 1000. Game thread only.
//
//     ConfirmAsk(3).uint64Value(cardId).text(name).show([this] { sendSell(); });
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "ui/uicomponentpara.h"

class ConfirmAsk {
public:
    static constexpr const char* kScreenName = "ui_choisebox";
    static constexpr int kZOrder = 1000;

    // The block's signed int is the confirm box's mode.
    explicit ConfirmAsk(int mode) : mode_(mode) {}

    ConfirmAsk& uint64Value(uint64_t value) {
        uint64_ = value;
        return *this;
    }
    ConfirmAsk& uint32Value(uint32_t value) {
        uint32_ = value;
        return *this;
    }
    ConfirmAsk& text(const std::string& value) {
        text_ = value;
        return *this;
    }
    ConfirmAsk& flag(bool value) {
        flag_ = value;
        return *this;
    }
    // One of the block's four 32-bit values; an index outside 0..3 is ignored.
    ConfirmAsk& listValue(int index, uint32_t value);
    // The operation the box's OK button calls on the listener (not owned: the listener must
    // outlive the box's showing, as the screens that ask do).
    ConfirmAsk& onOk(engine::Ref* listener, engine::SelCallFunc handler) {
        listener_ = listener;
        handler_ = handler;
        return *this;
    }

    int mode() const { return mode_; }
    // A new block (one reference, the caller's) holding every value given.
    UIComponentPara* makeBlock() const;
    // Shows the box with a new block and the callback (none when empty).
    void show(std::function<void()> callback = nullptr) const;
    // Shows the box with a block the caller built (a derived block of a mode that reads more
    // fields); the box takes over the caller's reference.
    static void showBlock(UIComponentPara* block, std::function<void()> callback = nullptr);

private:
    int mode_;
    uint64_t uint64_ = 0;
    uint32_t uint32_ = 0;
    std::string text_;
    bool flag_ = false;
    std::array<uint32_t, UIComponentPara::kUInt32ListSize> list_{};
    engine::Ref* listener_ = nullptr;
    engine::SelCallFunc handler_ = nullptr;
};
