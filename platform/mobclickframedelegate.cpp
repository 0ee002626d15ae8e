/*
 * Passes each scheduled step on to the SDK's static update.
 */
#include "platform/mobclickframedelegate.h"

#include "platform/mobclickcpp.h"

namespace umeng {

void MobClickFrameDelegate::update(float dt) {
    MobClickCpp::update(dt);
}

}  // namespace umeng
