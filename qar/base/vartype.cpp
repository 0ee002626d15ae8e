#include "qar/base/vartype.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "qar/base/stringutil.h"

namespace Qar {

namespace {

bool allDigits(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

// Numeric order of two digit texts of any length (leading zeros do not count).
int compareDigits(const std::string& a, const std::string& b) {
    std::string::size_type skipA = a.find_first_not_of('0');
    std::string::size_type skipB = b.find_first_not_of('0');
    std::string::size_type lengthA = skipA == std::string::npos ? 0 : a.size() - skipA;
    std::string::size_type lengthB = skipB == std::string::npos ? 0 : b.size() - skipB;
    if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
    if (lengthA == 0) return 0;
    return a.compare(skipA, lengthA, b, skipB, lengthB);
}

// Fill `cache` from the text unless it holds a value; narrower types keep the low bits.
template <typename Integer>
Integer readSigned(Integer& cache, const std::string& text) {
    if (cache == 0) cache = static_cast<Integer>(strtoll(text.c_str(), nullptr, 10));
    return cache;
}

template <typename Integer>
Integer readUnsigned(Integer& cache, const std::string& text) {
    if (cache == 0) cache = static_cast<Integer>(strtoull(text.c_str(), nullptr, 10));
    return cache;
}

// Longest digit text that always fits a signed 64-bit integer.
constexpr std::string::size_type kFitsInt64 = 18;

}  // namespace

VarType::VarType() = default;

VarType::VarType(const std::string& text_) : text(text_) {}

VarType::VarType(const char* text_) : text(text_ ? text_ : "") {}

VarType::VarType(int value) : text(StringUtil::formatToString("%d", value)) {}

VarType::VarType(unsigned int value) : text(StringUtil::formatToString("%u", value)) {}

VarType::VarType(double value) : text(StringUtil::formatToString("%f", value)) {}

VarType::VarType(const VarType& other) : text(other.text) {}

VarType& VarType::operator=(const VarType& other) {
    if (this != &other) {
        // Assign the text before dropping the list: `other` may live inside it.
        std::string copied = other.text;
        clear();
        text = std::move(copied);
    }
    return *this;
}

VarType::VarType(VarType&& other) noexcept
    : text(std::move(other.text)),
      list(std::move(other.list)),
      map(std::move(other.map)),
      int64_(other.int64_),
      int32_(other.int32_),
      int16_(other.int16_),
      int8_(other.int8_),
      uint64_(other.uint64_),
      uint32_(other.uint32_),
      uint16_(other.uint16_),
      uint8_(other.uint8_),
      float_(other.float_),
      double_(other.double_),
      bool_(other.bool_) {
    other.clear();
}

VarType& VarType::operator=(VarType&& other) noexcept {
    if (this != &other) {
        VarType taken(std::move(other));
        text = std::move(taken.text);
        list = std::move(taken.list);
        map = std::move(taken.map);
        clearCaches();
    }
    return *this;
}

VarType::~VarType() = default;

void VarType::clear() {
    text.clear();
    clearCaches();
    list.clear();
    map.clear();
}

void VarType::clearCaches() {
    int64_ = 0;
    int32_ = 0;
    int16_ = 0;
    int8_ = 0;
    uint64_ = 0;
    uint32_ = 0;
    uint16_ = 0;
    uint8_ = 0;
    float_ = 0;
    double_ = 0;
    bool_ = false;
}

bool VarType::operator<(const VarType& other) const {
    // Numeric texts form one class before all others, so that the order stays a strict weak
    // ordering (a map keyed by a mix of numbers and names stays sound).
    bool numeric = allDigits(text);
    bool otherNumeric = allDigits(other.text);
    if (numeric != otherNumeric) return numeric;
    if (!numeric) return text < other.text;
    if (text.size() <= kFitsInt64 && other.text.size() <= kFitsInt64)
        return asInt64() < other.asInt64();
    // Beyond 64 bits a clamped reading would make distinct keys equal.
    return compareDigits(text, other.text) < 0;
}

int64_t VarType::asInt64() const {
    return readSigned(int64_, text);
}

int32_t VarType::asInt32() const {
    return readSigned(int32_, text);
}

int16_t VarType::asInt16() const {
    return readSigned(int16_, text);
}

int8_t VarType::asInt8() const {
    return readSigned(int8_, text);
}

uint64_t VarType::asUInt64() const {
    return readUnsigned(uint64_, text);
}

uint32_t VarType::asUInt32() const {
    return readUnsigned(uint32_, text);
}

uint16_t VarType::asUInt16() const {
    return readUnsigned(uint16_, text);
}

uint8_t VarType::asUInt8() const {
    return readUnsigned(uint8_, text);
}

float VarType::asFloat() const {
    if (float_ == 0) float_ = strtof(text.c_str(), nullptr);
    return float_;
}

double VarType::asDouble() const {
    if (double_ == 0) double_ = strtod(text.c_str(), nullptr);
    return double_;
}

bool VarType::asBool() const {
    if (!bool_) {
        std::string lower = text;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        bool_ = lower == "true" || lower == "yes" || asDouble() != 0;
    }
    return bool_;
}

}  // namespace Qar
