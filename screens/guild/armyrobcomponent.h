// The guild robbery "ui_army_rob": the target guild of the block's 64-bit value (its name,
// level and bank assets) and its six defenders, and the rob button. Another guild's defenders
// are asked of the gateway at every showing and drawn when they arrive; the own guild shows
// its own line-up and cannot be robbed, nor can a guild whose level is not above the
// configured minimum. When the gateway accepts the robbery, beginBattle starts the battle
// against the defenders (quest 10000, battle type 11), or reports a won fight at once for a
// guild without defenders. Removed by its close button and by the robbery's reward reply.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "manager/social/baseuser.h"
#include "ui/uicompoment.h"

class UI_army_rob;

class ArmyRobComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_army_rob";
    // The fight result reported for a guild without defenders: won without a battle.
    static constexpr uint32_t kWonWithoutBattle = 3;

    ArmyRobComponent() = default;
    ~ArmyRobComponent() override;
    const char* getClassName() const override { return "ArmyRobComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The target's texts and defenders; nothing without a target or its guild record.
    void refreshView();
    // The gateway accepted the robbery: the battle, or result 3 for a guild without defenders.
    void beginBattle();
    // The opponent from the target's record and defenders, every screen hidden, the battle.
    void onClickStartRob();
    // The opponent the battle is fought against: the guild's 64-bit id in targetId, its name
    // and level, the defenders as its heroes and line-up; null when the target's record or
    // its defenders have not arrived.
    BaseUserPtr makeOpponent() const;

    // The bank's assets as the screen writes them: up to 10000 "%llu金币", above it
    // "%llu万金币" with whole ten-thousands.
    static std::string assetText(uint64_t asset);

    uint64_t getTargetId() const { return targetId_; }
    UI_army_rob* getLayout() const { return layout_; }

private:
    bool isOwnGuild() const;

    UI_army_rob* layout_ = nullptr;  // child of the screen
    uint64_t targetId_ = 0;
};
