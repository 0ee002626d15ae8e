// Fills the reminder texts of "remindstring.xml" (data of downloaded files) with values, in
// place of printf: every conversion of the text is checked against the argument it takes, so
// a text whose conversions do not match its arguments can neither crash nor read memory.
//
// The conversions of printf are understood (flags, width, precision, length modifiers, "%%"):
// d i u o x X c take a number, s a text, f F e E g G a A a real number. A conversion whose
// argument is of another kind writes that argument in its plain form (a number in decimal, a
// real with %g, a text as it is); a conversion with no argument left, one that could write
// or take arguments out of order (%n, %p, "*", "$"), an unknown one, or a width or precision
// beyond kMaxWidth is copied as written. Each such text is logged once per call. Arguments
// beyond the conversions are ignored. Safe from any thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class ReminderArg {
public:
    enum class Kind { Signed, Unsigned, Real, Text };

    ReminderArg(int value) : kind_(Kind::Signed), signed_(value), narrow_(true) {}
    ReminderArg(long value) : kind_(Kind::Signed), signed_(value), narrow_(sizeof(long) == 4) {}
    ReminderArg(long long value) : kind_(Kind::Signed), signed_(value) {}
    ReminderArg(unsigned value) : kind_(Kind::Unsigned), unsigned_(value), narrow_(true) {}
    ReminderArg(unsigned long value)
        : kind_(Kind::Unsigned), unsigned_(value), narrow_(sizeof(long) == 4) {}
    ReminderArg(unsigned long long value) : kind_(Kind::Unsigned), unsigned_(value) {}
    ReminderArg(double value) : kind_(Kind::Real), real_(value) {}
    ReminderArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
    ReminderArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    ReminderArg(const std::string& text) : kind_(Kind::Text), text_(text) {}

    Kind kind() const { return kind_; }
    bool isNumber() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    // The value as a signed conversion (d, i) reads it.
    long long asSigned() const;
    // The value as an unsigned conversion (u, o, x, X) reads it: a negative 32-bit value as
    // its 32-bit pattern, as printf reads an int.
    unsigned long long asUnsigned() const;
    double real() const { return real_; }
    const std::string& text() const { return text_; }
    // The argument in its own form, for a conversion that does not fit it.
    std::string plain() const;

private:
    Kind kind_;
    long long signed_ = 0;
    unsigned long long unsigned_ = 0;
    double real_ = 0;
    std::string text_;
    bool narrow_ = false;  // came from a 32-bit type
};

class ReminderFormat {
public:
    static constexpr int kMaxWidth = 1000;

    static std::string format(std::string_view text, std::initializer_list<ReminderArg> args);
    static std::string format(std::string_view text, const std::vector<ReminderArg>& args);

private:
    static std::string format(std::string_view text, const ReminderArg* args, size_t count);
};
