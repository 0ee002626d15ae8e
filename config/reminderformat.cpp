/*
 * Walks a format text once, copying the literal stretches and filling each conversion from the
 * next argument. The private format finds the percent signs, readConversion parses what follows
 * into a Conversion, and convert checks the argument's kind before a C formatting call sees it.
 * cFormat rebuilds the conversion with a length modifier matching the C++ type passed, so the
 * modifier written in the text never reaches that call. The first fault is remembered and logged
 * after the whole text is done.
 */
#include "config/reminderformat.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"
#include "qar/base/stringutil.h"

long long ReminderArg::asSigned() const {
    if (kind_ == Kind::Unsigned) return static_cast<long long>(unsigned_);
    return signed_;
}

unsigned long long ReminderArg::asUnsigned() const {
    if (kind_ == Kind::Unsigned) return unsigned_;
    // An int of -1 gives 4294967295 here, while a long long of -1 gives 18446744073709551615.
    if (narrow_) return static_cast<uint32_t>(signed_);
    return static_cast<unsigned long long>(signed_);
}

std::string ReminderArg::plain() const {
    switch (kind_) {
        case Kind::Signed:
            return std::to_string(signed_);
        case Kind::Unsigned:
            return std::to_string(unsigned_);
        case Kind::Real: {
            // %g keeps six significant digits, so 64 bytes are ample: 1234567.0 becomes
            // 1.23457e+06.
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%g", real_);
            return buffer;
        }
        case Kind::Text:
            break;
    }
    return text_;
}

namespace {

// One conversion as written in the text.
struct Conversion {
    std::string flags;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    char length = 0;     // 'h' for h, 'H' for hh, 0 otherwise (wider ones change nothing here)
    char conversion = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a conversion starting after its '%'; false for one this formatter does not take.
bool readConversion(std::string_view text, size_t& at, Conversion& conv) {
    // strchr also finds the zero that ends its list, so a zero byte in the text must be excluded
    // separately.
    while (at < text.size() && std::strchr("-+ #0", text[at]) != nullptr && text[at] != '\0')
        conv.flags += text[at++];
    // Stops accumulating once the value passes kMaxWidth, so a long run of digits cannot overflow:
    // 99999 stays at 9999, is read to its last digit and is then refused. Without digits, out
    // keeps its value and the result is true.
    auto number = [&](int& out) {
        long value = 0;
        bool any = false;
        while (at < text.size() && isDigit(text[at])) {
            any = true;
            if (value <= ReminderFormat::kMaxWidth) value = value * 10 + (text[at] - '0');
            ++at;
        }
        if (any) out = static_cast<int>(value);
        return value <= ReminderFormat::kMaxWidth;
    };
    if (!number(conv.width)) return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        // A dot without digits means precision 0, as in printf, so this is set before reading
        // them.
        conv.precision = 0;
        if (!number(conv.precision)) return false;
    }
    // "*" (a width taken from the arguments) and "$" (arguments out of order) end up here as
    // unknown conversions.
    if (at < text.size() && text[at] == 'h') {
        conv.length = 'h';
        if (++at < text.size() && text[at] == 'h') {
            conv.length = 'H';
            ++at;
        }
    } else if (at < text.size() && text[at] == 'l') {
        // These modifiers are skipped unrecorded, because convert passes integers as long long
        // whatever the text says.
        if (++at < text.size() && text[at] == 'l') ++at;
    } else if (at < text.size() && std::strchr("jztLq", text[at]) != nullptr && text[at] != '\0') {
        ++at;
    }
    // A text that ends inside a conversion, such as "50%", is refused here.
    if (at >= text.size()) return false;
    // The letter is consumed even when it is refused, so the caller copies "%n" whole.
    conv.conversion = text[at++];
    return std::strchr("diuoxXcsfFeEgGaA", conv.conversion) != nullptr && conv.conversion != '\0';
}

// The printf conversion for `conv` with the given length modifier and conversion letter.
std::string cFormat(const Conversion& conv, const char* length, char conversion) {
    std::string out = "%" + conv.flags;
    if (conv.width >= 0) out += std::to_string(conv.width);
    if (conv.precision >= 0) out += "." + std::to_string(conv.precision);
    return out + length + conversion;
}

// On a mismatch the plain form is returned without the conversion's flags, width or precision, and
// fits tells the caller to note it.
std::string convert(const Conversion& conv, const ReminderArg& arg, bool& fits) {
    const char c = conv.conversion;
    fits = true;
    if (c == 's') {
        if (arg.kind() != ReminderArg::Kind::Text) {
            fits = false;
            return arg.plain();
        }
        std::string text = arg.text();
        // Precision cuts before width pads: "%5.2s" with "abc" gives three spaces and "ab". Both
        // count bytes.
        if (conv.precision >= 0 && text.size() > size_t(conv.precision))
            text.resize(conv.precision);
        if (conv.width > 0 && text.size() < size_t(conv.width)) {
            std::string pad(conv.width - text.size(), ' ');
            text = conv.flags.find('-') != std::string::npos ? text + pad : pad + text;
        }
        return text;
    }
    if (std::strchr("fFeEgGaA", c) != nullptr) {
        if (arg.kind() != ReminderArg::Kind::Real) {
            fits = false;
            return arg.plain();
        }
        return StringUtil::formatToString(cFormat(conv, "", c).c_str(), arg.real());
    }
    if (!arg.isNumber()) {
        fits = false;
        return arg.plain();
    }
    // The value is reduced to one byte: 321 becomes 65, the code of "A".
    if (c == 'c')
        return StringUtil::formatToString(cFormat(conv, "", 'c').c_str(),
                                          int(arg.asSigned() & 0xFF));
    if (c == 'd' || c == 'i') {
        long long value = arg.asSigned();
        // Narrowing comes before the value is printed as long long: 70000 under "%hd" gives 4464.
        if (conv.length == 'h') value = static_cast<short>(value);
        if (conv.length == 'H') value = static_cast<signed char>(value);
        return StringUtil::formatToString(cFormat(conv, "ll", 'd').c_str(), value);
    }
    // Only u, o, x and X are left here, and all four take an unsigned argument.
    unsigned long long value = arg.asUnsigned();
    if (conv.length == 'h') value = static_cast<unsigned short>(value);
    if (conv.length == 'H') value = static_cast<unsigned char>(value);
    return StringUtil::formatToString(cFormat(conv, "ll", c).c_str(), value);
}

}  // namespace

std::string ReminderFormat::format(std::string_view text, std::initializer_list<ReminderArg> args) {
    return format(text, args.begin(), args.size());
}

std::string ReminderFormat::format(std::string_view text, const std::vector<ReminderArg>& args) {
    return format(text, args.data(), args.size());
}

std::string ReminderFormat::format(std::string_view text, const ReminderArg* args, size_t count) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t used = 0;
    const char* fault = nullptr;
    size_t at = 0;
    while (at < text.size()) {
        size_t percent = text.find('%', at);
        if (percent == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, percent - at));
        // "%%" is tested first, as it takes no argument.
        if (percent + 1 < text.size() && text[percent + 1] == '%') {
            out += '%';
            at = percent + 2;
            continue;
        }
        size_t end = percent + 1;
        Conversion conv;
        // A refused conversion uses up no argument: "%n %d" with 5 gives "%n 5".
        if (!readConversion(text, end, conv)) {
            // Not ours to fill: copied up to where reading stopped, so nothing is lost.
            out.append(text.substr(percent, end - percent));
            if (!fault) fault = "a conversion it does not take";
            at = end;
            continue;
        }
        // "%d of %d" with the single argument 3 gives "3 of %d".
        if (used == count) {
            out.append(text.substr(percent, end - percent));
            if (!fault) fault = "more conversions than arguments";
            at = end;
            continue;
        }
        bool fits = true;
        out += convert(conv, args[used++], fits);
        if (!fits && !fault) fault = "a conversion that does not fit its argument";
        at = end;
    }
    if (fault) {
        // The text is logged with an explicit length because a string_view need not end in a zero
        // byte.
        engine::log("[ReminderFormat::format]\"%.*s\" has %s", static_cast<int>(text.size()),
                    text.data(), fault);
    }
    return out;
}
