// The card front of the rune-star success screen and of the new-item screen
// ("ccb/qianghua_qian.ccbi"): its file's "Default Timeline" callback resolves to `playEnd`,
// which does nothing. Game thread only.
#pragma once

#include "ccbext/effectnode.h"

class UpgradeFrontNode : public EffectNode<UpgradeFrontNode> {
public:
    static constexpr const char* kTypeName = "UpgradeFrontNode";

    engine::SelCallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                        const char* selectorName) override;
    void playEnd(engine::Node* node);
};
