// Values of any kind kept under unsigned numbers, as texts, ascending by number, and copied
// into and out of the `data` list of the local save record. Game thread only.
#pragma once

#include <cstdint>
#include <map>

#include "qar/base/singleton.h"
#include "qar/base/vartype.h"

namespace Proto {
class Serialize;
}

class basedatamanager : public Qar::Singleton<basedatamanager> {
public:
    basedatamanager() = default;
    ~basedatamanager() override = default;

    // Creates or resets the entry, then gives it the value's text.
    void setValue(uint32_t number, const Qar::VarType& value);
    // The entry's text; "0" when there is no entry.
    Qar::VarType getValue(uint32_t number) const;
    bool hasValue(uint32_t number) const { return values_.count(number) != 0; }
    // Resets an existing entry to "0"; an absent number stays absent.
    void clearValue(uint32_t number);

    // Replaces the record's data list by the entries (ascending); no entries: unchanged.
    void save(Proto::Serialize& record) const;
    // Sets an entry for every element of the record's data list, later duplicates winning.
    void load(const Proto::Serialize& record);

private:
    std::map<uint32_t, Qar::VarType> values_;
};
