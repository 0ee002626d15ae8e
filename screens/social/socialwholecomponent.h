// The social hub "ui_scoialwhole": the way to the friends screen and to the guild. The guild
// label reads whether the guild is open at the player's level (170) or the level it opens at
// (153). The friends entry asks for the friend list and the invitation data and leaves the
// showing of "ui_new_friend" to the friend list's arrival (NewFriendManager's open-on-load
// flag); the guild entry opens the guild's entrance or, for a player without a guild, the guild
// list. Both entries remove the hub. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_socialwhole;

class SocialWholeComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_scoialwhole";
    static constexpr int kGuildOpen = 170;
    static constexpr int kGuildAtLevel = 153;

    SocialWholeComponent() = default;
    ~SocialWholeComponent() override;
    const char* getClassName() const override { return "SocialWholeComponent"; }

    void onCreationComplete() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_socialwhole* getLayout() const { return layout_; }

private:
    void openFriends();
    void openGuild();

    UI_socialwhole* layout_ = nullptr;  // child of the screen
};
