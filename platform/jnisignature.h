// A JNI method signature such as "(Ljava/lang/String;I)V", read into its parameter kinds and
// its result kind. Only what the game passes is accepted: parameters of type String, int and
// boolean; results void, String and boolean. Anything else fails to parse.
#pragma once

#include <string>
#include <vector>

#include "platform/jnivalue.h"

namespace platform {

class JniSignature {
public:
    enum class Result { Void, String, Bool };

    // False (and the signature left empty) for a malformed or unsupported signature.
    bool parse(const std::string& text);

    const std::vector<JniValue::Kind>& parameters() const { return parameters_; }
    Result result() const { return result_; }

    // Whether `arguments` match the parameters one by one.
    bool accepts(const std::vector<JniValue>& arguments) const;

private:
    std::vector<JniValue::Kind> parameters_;
    Result result_ = Result::Void;
};

}  // namespace platform
