/*
 * Copies a ScreenParams into a new parameter block and wraps its OK callable in an object with a
 * member operation, the form the block's listener takes. create keeps the handler's first
 * reference in okHandler_ and the block's destructor gives it back, so the handler lasts at least
 * as long as the block.
 */
#include "ui/screenparamspara.h"

#include <functional>

namespace {

// Carries the OK callable as the engine object and member operation a block names.
class OkHandler : public engine::Ref {
public:
    explicit OkHandler(std::function<void()> run) : run_(std::move(run)) {}
    const char* getClassName() const override { return "OkHandler"; }
    void onOk() {
        if (run_) run_();
    }

private:
    std::function<void()> run_;
};

}  // namespace

ScreenParamsPara* ScreenParamsPara::create(const ScreenParams& params) {
    auto* block = new ScreenParamsPara(params);
    block->setStringparam(params.stringParam);
    block->setBoolParam(params.boolParam);
    block->setIntParam(params.intParam);
    block->setUInt64Param(params.uint64Param);
    // With an empty callable no listener is set and okHandler_ stays null, which the destructor
    // allows for.
    if (params.onOk) {
        auto* handler = new OkHandler(params.onOk);
        block->okHandler_ = handler;
        block->setMessageBoxOnOkHandler(handler,
                                        static_cast<engine::SelCallFunc>(&OkHandler::onOk));
    }
    return block;
}

ScreenParamsPara::~ScreenParamsPara() {
    if (okHandler_) okHandler_->release();
}
