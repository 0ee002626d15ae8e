// The new-function banner "ui_guide_newfunction": the title of a game function that has just
// opened (the block's text) over the animation "ccb/xingongneng.ccbi", kept after its
// timeline; a touch on "mc_touch" closes it. The new-player guide opens it by name. Kept
// between showings; hiding empties the title and removes the animation, so a later showing
// without a title shows none. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class SoulLevelUp;
class UI_guide_newfunction;

class GuideNewFunctionComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_guide_newfunction";
    static constexpr const char* kAnimationFile = "ccb/xingongneng.ccbi";
    static constexpr int kAnimationZOrder = 10;

    GuideNewFunctionComponent() = default;
    ~GuideNewFunctionComponent() override;
    const char* getClassName() const override { return "GuideNewFunctionComponent"; }

    void initUI() override;
    void onShow() override;
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    UI_guide_newfunction* getLayout() const { return layout_; }
    SoulLevelUp* getAnimation() const { return animation_; }

private:
    void removeAnimation();

    UI_guide_newfunction* layout_ = nullptr;  // child of the screen
    SoulLevelUp* animation_ = nullptr;        // child of the layout
};
