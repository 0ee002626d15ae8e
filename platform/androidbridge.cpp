/*
 * Checks a static Java call against its JNI signature before a platform subclass performs it. The
 * typed entry points name the result they expect and pass through `call`, which parses, compares
 * and then hands over to the virtual `invoke`. They finally turn the generic answer into their own
 * result type.
 */
#include "platform/androidbridge.h"

#include "engine/base/log.h"

namespace platform {

AndroidBridge::~AndroidBridge() = default;

// Private, so the typed wrappers are the way in and `invoke` receives only calls whose signature
// parsed and matched.
bool AndroidBridge::call(const std::string& classPath, const std::string& method,
                         const std::string& signature, JniSignature::Result expected,
                         const std::vector<JniValue>& arguments, JniValue& result) {
    JniSignature parsed;
    if (!parsed.parse(signature)) {
        engine::log("[AndroidBridge] %s.%s: unsupported signature %s", classPath.c_str(),
                    method.c_str(), signature.c_str());
        return false;
    }
    // For example, callBool with a signature ending in "V" stops here, since its result is Void
    // where Bool is expected.
    if (parsed.result() != expected || !parsed.accepts(arguments)) {
        engine::log("[AndroidBridge] %s.%s%s: the call does not match the signature",
                    classPath.c_str(), method.c_str(), signature.c_str());
        return false;
    }
    return invoke(classPath, method, signature, parsed, arguments, result);
}

bool AndroidBridge::callVoid(const std::string& classPath, const std::string& method,
                             const std::string& signature, const std::vector<JniValue>& arguments) {
    // A placeholder required by `call`; its value is never read.
    JniValue ignored(false);
    return call(classPath, method, signature, JniSignature::Result::Void, arguments, ignored);
}

bool AndroidBridge::callString(const std::string& classPath, const std::string& method,
                               const std::string& signature, const std::vector<JniValue>& arguments,
                               std::string& result) {
    JniValue answer("");
    bool found =
        call(classPath, method, signature, JniSignature::Result::String, arguments, answer);
    // The kind is tested before the text is taken. A call that succeeded with another kind of
    // answer gives an empty string, yet still returns true.
    result = found && answer.kind() == JniValue::Kind::String ? answer.text() : std::string();
    return found;
}

bool AndroidBridge::callBool(const std::string& classPath, const std::string& method,
                             const std::string& signature, const std::vector<JniValue>& arguments,
                             bool& result) {
    JniValue answer(false);
    bool found = call(classPath, method, signature, JniSignature::Result::Bool, arguments, answer);
    // Assigned on every path, so a caller's earlier true cannot survive a failed call; the return
    // value tells failure from a real false.
    result = found && answer.kind() == JniValue::Kind::Bool && answer.flag();
    return found;
}

}  // namespace platform
