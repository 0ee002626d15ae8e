// The parameter block a caller hands to a screen when it shows it: a mode number, a 64-bit
// and a 32-bit value, a text, a flag, four 32-bit values and the OK handler of a message box.
// Reference counted: a new block holds its creator's reference, which passes to the screen
// that receives it. Screens that need more fields derive their own blocks. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/ref.h"

class UIComponentPara : public engine::Ref {
public:
    static constexpr int kUInt32ListSize = 4;

    UIComponentPara() = default;
    // A separate block with every field of `other`, the list and both halves of the OK
    // handler; it holds one reference of its own.
    UIComponentPara(const UIComponentPara& other);
    UIComponentPara& operator=(const UIComponentPara&) = delete;
    const char* getClassName() const override { return "UIComponentPara"; }

    void setIntParam(int value) { intParam_ = value; }
    int getIntParam() const { return intParam_; }
    void setUInt64Param(uint64_t value) { uint64Param_ = value; }
    uint64_t getUInt64Param() const { return uint64Param_; }
    void setStringparam(const std::string& value) { stringParam_ = value; }
    std::string getStringParam() const { return stringParam_; }
    void setBoolParam(bool value) { boolParam_ = value; }
    bool getBoolParam() const { return boolParam_; }
    void setUInt32Param(uint32_t value) { uint32Param_ = value; }
    uint32_t getUInt32Param() const { return uint32Param_; }

    // An index of 4 or more is ignored (set) or reads 0 (get).
    void set_uint32ParamVecValue(int index, uint32_t value);
    uint32_t get_uint32ParamVecValue(int index) const;

    // The operation an OK button calls on the listener (not owned).
    void setMessageBoxOnOkHandler(engine::Ref* listener, engine::SelCallFunc handler) {
        listener_ = listener;
        clickHandler_ = handler;
    }
    engine::Ref* getListener() const { return listener_; }
    engine::SelCallFunc getClickHandler() const { return clickHandler_; }

private:
    int intParam_ = 0;
    uint64_t uint64Param_ = 0;
    std::string stringParam_;
    bool boolParam_ = false;
    uint32_t uint32Param_ = 0;
    engine::SelCallFunc clickHandler_ = nullptr;
    engine::Ref* listener_ = nullptr;
    std::array<uint32_t, kUInt32ListSize> uint32List_{};
};
