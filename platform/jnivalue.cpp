/*
 * Renders and compares values by kind, reading only the member that belongs to it; the others keep
 * their defaults.
 */
#include "platform/jnivalue.h"

namespace platform {

std::string JniValue::toString() const {
    switch (kind_) {
        case Kind::String:
            return text_;
        case Kind::Int:
            return std::to_string(number_);
        case Kind::Bool:
            return flag_ ? "true" : "false";
    }
    return std::string();
}

bool JniValue::operator==(const JniValue& other) const {
    // Values of different kinds are never equal: int 1 differs from bool true, and "1" from both.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::String:
            return text_ == other.text_;
        case Kind::Int:
            return number_ == other.number_;
        case Kind::Bool:
            return flag_ == other.flag_;
    }
    return false;
}

}  // namespace platform
