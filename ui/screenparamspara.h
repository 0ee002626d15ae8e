// The parameter block of a screen shown by the connection or the player data: the plain
// fields of their ScreenParams in the block's own fields, the OK handler as the block's
// listener, and the reward and card display kept for the screens that read them. The block
// owns the handler object it names as listener. Game thread only.
#pragma once

#include <memory>

#include "net/screenparams.h"
#include "ui/uicomponentpara.h"

class ScreenParamsPara : public UIComponentPara {
public:
    // A new block (one reference, the caller's) filled from `params`.
    static ScreenParamsPara* create(const ScreenParams& params);
    ~ScreenParamsPara() override;
    const char* getClassName() const override { return "ScreenParamsPara"; }

    const ScreenParams& getScreenParams() const { return params_; }

private:
    explicit ScreenParamsPara(const ScreenParams& params) : params_(params) {}

    ScreenParams params_;
    engine::Ref* okHandler_ = nullptr;  // owned
};
