/*
 * Keeps numbered values as text and merges saved ones in: load adds or overwrites entries and
 * removes none, so numbers missing from the record keep their values.
 */
#include "manager/player/basedatamanager.h"

#include "proto/serialize.pb.h"

void basedatamanager::setValue(uint32_t number, const Qar::VarType& value) {
    Qar::VarType& entry = values_[number];
    // Clearing first drops whatever else the entry held, since just the text is copied.
    entry.clear();
    entry.text = value.text;
}

Qar::VarType basedatamanager::getValue(uint32_t number) const {
    // A lookup with find adds no entry, so reading does not affect hasValue or save.
    auto it = values_.find(number);
    return Qar::VarType(it == values_.end() ? std::string("0") : it->second.text);
}

void basedatamanager::clearValue(uint32_t number) {
    auto it = values_.find(number);
    if (it == values_.end()) return;
    it->second.clear();
    it->second.text = "0";
}

void basedatamanager::save(Proto::Serialize& record) const {
    if (values_.empty()) return;
    record.clear_data();
    for (const auto& [number, value] : values_) {
        Proto::BaseData* entry = record.add_data();
        entry->set_id(number);
        entry->set_value(value.text);
    }
}

void basedatamanager::load(const Proto::Serialize& record) {
    for (const Proto::BaseData& entry : record.data())
        setValue(entry.id(), Qar::VarType(entry.value()));
}
