// The create-role screen "ui_3to1": the new player's role name, drawn at random from the
// player-name table when the screen is made or on "btn_randomname", or typed. "mc_ok" marks
// the role as just created, sets the starting hero 1001 and sends the creation request (10007)
// with the name cut to the request's 32 bytes on a character boundary. While that request
// awaits its answer "mc_ok" takes no touch: one touch, one request; the gateway's refusal
// (10008 or 10211, through the login handler's update of this screen) takes touches again.
// Shown at z-order 0 as the current screen; removed when hidden, so every showing is made
// anew. Game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "ui/uicompoment.h"

class UI_3to1;
namespace nak2000 {
class NAK_TextInput;
}

class CreateUserComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_3to1";
    static constexpr unsigned kStartingHero = 1001;
    // The name field of the creation request.
    static constexpr std::size_t kNameBytes = 32;

    CreateUserComponent() = default;
    ~CreateUserComponent() override;
    const char* getClassName() const override { return "CreateUserComponent"; }

    void onCreationComplete() override;
    void onHide() override;
    // The creation request was refused: "mc_ok" takes touches again.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // A random name from the player-name table into the name field.
    void clickChangeName();
    // The starting hero, then the creation request with the field's name.
    void submitCreate();
    // The name as the request carries it: at most 32 bytes, never half a character.
    static std::string requestName(const std::string& typed);

    bool isAwaitingReply() const { return awaitingReply_; }
    UI_3to1* getLayout() const { return layout_; }
    nak2000::NAK_TextInput* getNameField() const { return nameField_; }

private:
    UI_3to1* layout_ = nullptr;                    // child of the screen
    nak2000::NAK_TextInput* nameField_ = nullptr;  // in the layout's "mc_whole"
    bool awaitingReply_ = false;
};
