/*
 * Supplies the defaults for archive kinds without ranged opens or sizes: null and 0.
 */
#include "qar/base/archive.h"

namespace Qar {

Archive::Archive(const std::string& name, const std::string& type) : _name(name), _type(type) {}

Stream* Archive::open(const std::string&, uint32_t, uint32_t) {
    return nullptr;
}

uint32_t Archive::getSize(const std::string&) {
    return 0;
}

}  // namespace Qar
