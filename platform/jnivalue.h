// One argument or result of a call to the Android side: a string, an int or a bool, the
// three kinds the game passes through JNI.
#pragma once

#include <string>

namespace platform {

class JniValue {
public:
    enum class Kind { String, Int, Bool };

    JniValue(const char* text) : kind_(Kind::String), text_(text ? text : "") {}
    JniValue(const std::string& text) : kind_(Kind::String), text_(text) {}
    JniValue(int number) : kind_(Kind::Int), number_(number) {}
    JniValue(bool flag) : kind_(Kind::Bool), flag_(flag) {}

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    int number() const { return number_; }
    bool flag() const { return flag_; }

    // The value as text: strings as they are, ints in decimal, bools as "true" or "false".
    std::string toString() const;

    bool operator==(const JniValue& other) const;

private:
    Kind kind_;
    std::string text_;
    int number_ = 0;
    bool flag_ = false;
};

}  // namespace platform
