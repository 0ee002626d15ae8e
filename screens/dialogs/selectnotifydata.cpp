/*
 * Wraps an id in an autoreleased object; whoever keeps it must retain it.
 */
#include "screens/dialogs/selectnotifydata.h"

SelectNotifyData* SelectNotifyData::create(uint64_t id) {
    auto* data = new SelectNotifyData(id);
    data->autorelease();
    return data;
}
