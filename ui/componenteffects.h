// The effect scripts of the screens: which motion each gives a screen when it is shown and
// hidden and which widgets, by layout name, slide or pop in after showing. The screen factory
// pairs them with screens (screens.def); ChatComponentEffect, PvpComponentEffect,
// SocialComponentEffect, EquipNewComponentEffect and ChoiseBoxComponentEffect are paired with
// none. Game thread only.
#pragma once

#include "ui/uieffectscript.h"

// Shown with motionInScale2, hidden with motionOutScale.
class CommonSmallComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "CommonSmallComponentEffect"; }
    engine::Action* playShowUIEffect(UIObject* screen) override;
    engine::Action* playHideUIEffect(UIObject* screen) override;
};

// Shown with motionInScale, hidden with motionOutScale.
class CommonEaseComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "CommonEaseComponentEffect"; }
    engine::Action* playShowUIEffect(UIObject* screen) override;
    engine::Action* playHideUIEffect(UIObject* screen) override;
};

// Shown with motionInScale2, hidden at once.
class ChoiseBoxComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "ChoiseBoxComponentEffect"; }
    engine::Action* playShowUIEffect(UIObject* screen) override;
};

// Dropped in from above with motionInDown, hidden at once; the six scripts below share it.
class DropInComponentEffect : public UIEffectScript {
public:
    engine::Action* playShowUIEffect(UIObject* screen) override;
};
class ShopComponentEffect : public DropInComponentEffect {
public:
    const char* getClassName() const override { return "ShopComponentEffect"; }
};
class MailComponentEffect : public DropInComponentEffect {
public:
    const char* getClassName() const override { return "MailComponentEffect"; }
};
class OthersComponentEffect : public DropInComponentEffect {
public:
    const char* getClassName() const override { return "OthersComponentEffect"; }
};
class ChatComponentEffect : public DropInComponentEffect {
public:
    const char* getClassName() const override { return "ChatComponentEffect"; }
};
class PvpComponentEffect : public DropInComponentEffect {
public:
    const char* getClassName() const override { return "PvpComponentEffect"; }
};
class SocialComponentEffect : public DropInComponentEffect {
public:
    const char* getClassName() const override { return "SocialComponentEffect"; }
};

// Dropped 445 points in two steps with an elastic end; hidden by rising 445 points.
class CommunicationComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "CommunicationComponentEffect"; }
    engine::Action* playShowUIEffect(UIObject* screen) override;
    engine::Action* playHideUIEffect(UIObject* screen) override;
};

// Grows out of the window point (0, 105) and shrinks back into it.
class StarGiftComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "StarGiftComponentEffect"; }
    engine::Action* playShowUIEffect(UIObject* screen) override;
    engine::Action* playHideUIEffect(UIObject* screen) override;
};

// The logo slides in from the left, the fields from the right.
class LoginComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "LoginComponentEffect"; }
    engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node) override;
};

// The six hero slots and the first three weapon slots slide in from the left, the others from
// the right.
class HeroComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "HeroComponentEffect"; }
    engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node) override;
};

class UpgradeComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "UpgradeComponentEffect"; }
    engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node) override;
};

// The five level cells drop in from above with an elastic end.
class FuBenComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "FuBenComponentEffect"; }
    engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node) override;
};

class ChargeBenifitComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "ChargeBenifitComponentEffect"; }
    engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node) override;
};

// "mc_info" pops.
class RoleLevelupComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "RoleLevelupComponentEffect"; }
    engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node) override;
};

// "mc_starinfo" pops.
class StarInfoComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "StarInfoComponentEffect"; }
    engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node) override;
};

// "mc_equip" grows from 0.6 with an elastic end.
class EquipNewComponentEffect : public UIEffectScript {
public:
    const char* getClassName() const override { return "EquipNewComponentEffect"; }
    engine::Action* playUIEffect(const std::string& widgetName, engine::Node* node) override;
};
