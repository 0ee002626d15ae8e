/*
 * Copies the parameter block and guards access to its small list of 32-bit values.
 */
#include "ui/uicomponentpara.h"

// The Ref base is built afresh rather than copied, so the reference count is not inherited. The
// listener is copied as a bare pointer and must outlive both blocks.
UIComponentPara::UIComponentPara(const UIComponentPara& other)
    : engine::Ref(),
      intParam_(other.intParam_),
      uint64Param_(other.uint64Param_),
      stringParam_(other.stringParam_),
      boolParam_(other.boolParam_),
      uint32Param_(other.uint32Param_),
      clickHandler_(other.clickHandler_),
      listener_(other.listener_),
      uint32List_(other.uint32List_) {}

void UIComponentPara::set_uint32ParamVecValue(int index, uint32_t value) {
    if (index < 0 || index >= kUInt32ListSize) return;
    uint32List_[index] = value;
}

uint32_t UIComponentPara::get_uint32ParamVecValue(int index) const {
    if (index < 0 || index >= kUInt32ListSize) return 0;
    return uint32List_[index];
}
