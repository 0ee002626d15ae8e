// The rename dialog "ui_change_name": the bag shows it when a rename card is used, with the
// card's id as the block's 64-bit value; the player types a new role name and OK sends the
// rename request (10217) with the card and the name. An empty name is refused (nothing sent,
// the dialog stays); a name longer than the request's 31 bytes is cut back to the start of a
// character. Every hiding removes the screen, so each rename card builds a fresh dialog with an
// empty entry. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/editboxdelegate.h"
#include "ui/uicompoment.h"

class UI_charge_name;

class ChangeNameComponent : public UICompoment, public engine::EditBoxDelegate {
public:
    static constexpr const char* kScreenName = "ui_change_name";
    // The longest name the request carries, in bytes.
    static constexpr size_t kMaxNameBytes = 31;

    ChangeNameComponent() = default;
    ~ChangeNameComponent() override;
    const char* getClassName() const override { return "ChangeNameComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // --- The entry's events ---
    void editBoxReturn(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}

    // The name as the request carries it: at most 31 bytes, never part of a character.
    static std::string requestName(const std::string& typed);

    uint64_t getCardId() const { return cardId_; }
    UI_charge_name* getLayout() const { return layout_; }

private:
    void submit();

    UI_charge_name* layout_ = nullptr;  // child of the screen
    uint64_t cardId_ = 0;
};
