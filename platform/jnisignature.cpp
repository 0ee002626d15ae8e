/*
 * Reads a JNI signature from left to right into a list of kinds and a result, then matches
 * argument lists against it by kind alone. A failed parse leaves no parameters and a void result,
 * the same state as "()V", so callers must heed the returned bool.
 */
#include "platform/jnisignature.h"

namespace platform {

namespace {

const std::string kStringType = "Ljava/lang/String;";

bool startsWithAt(const std::string& text, std::size_t at, const std::string& part) {
    return text.compare(at, part.size(), part) == 0;
}

}  // namespace

bool JniSignature::parse(const std::string& text) {
    parameters_.clear();
    result_ = Result::Void;
    if (text.empty() || text[0] != '(') return false;
    std::vector<JniValue::Kind> parameters;
    std::size_t at = 1;
    while (at < text.size() && text[at] != ')') {
        if (text[at] == 'I') {
            parameters.push_back(JniValue::Kind::Int);
            ++at;
        } else if (text[at] == 'Z') {
            parameters.push_back(JniValue::Kind::Bool);
            ++at;
        } else if (startsWithAt(text, at, kStringType)) {
            parameters.push_back(JniValue::Kind::String);
            at += kStringType.size();
        } else {
            return false;
        }
    }
    if (at >= text.size()) return false;  // no ')'
    std::string result = text.substr(at + 1);
    if (result == "V") {
        result_ = Result::Void;
    } else if (result == "Z") {
        result_ = Result::Bool;
    } else if (result == kStringType) {
        result_ = Result::String;
    } else {
        return false;
    }
    // Parameters are taken over only here, so a refused result cannot leave them behind.
    parameters_.swap(parameters);
    return true;
}

bool JniSignature::accepts(const std::vector<JniValue>& arguments) const {
    // Equal sizes keep the index below within parameters_.
    if (arguments.size() != parameters_.size()) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].kind() != parameters_[i]) return false;
    }
    return true;
}

}  // namespace platform
