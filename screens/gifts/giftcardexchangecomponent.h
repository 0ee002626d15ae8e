// The gift code screen "ui_giftexchange": the player types a code into a sensitive edit box
// (no prediction or learning by the keyboard) and redeems it with the code request, dashes
// removed; a code longer than the request's field, dashes counted, is not sent. The gateway's
// answer shows its reminder through the item-card handler; the screen stays until closed.
// Game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "ui/uicompoment.h"

class UI_giftexchange;
namespace nak2000 {
class NAK_TextInput;
}

class GiftCardExchangeComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_giftexchange";
    // The request's code field; the length test counts the dashes that the request removes.
    static constexpr size_t kMaxCodeBytes = 32;

    GiftCardExchangeComponent() = default;
    ~GiftCardExchangeComponent() override;
    const char* getClassName() const override { return "GiftCardExchangeComponent"; }

    // Builds the layout; the code box starts empty, in sensitive input.
    void onCreationComplete() override;
    // Empties the code box, so that the next showing starts empty.
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // Sends the typed code when it fits (at most kMaxCodeBytes, dashes counted); false, with
    // a log line and nothing sent, when it does not.
    bool redeem();

    nak2000::NAK_TextInput* getCodeBox() const;
    UI_giftexchange* getLayout() const { return layout_; }

private:
    UI_giftexchange* layout_ = nullptr;  // child of the screen
};
