// The game's way to the Android side: calls of static methods by class path, method name and
// JNI signature, with string, int and bool arguments and a void, string or bool result. Every
// call answers false when the method cannot be reached ("method not found"): the caller then
// skips the call silently. A call whose arguments or result do not match its signature is
// refused (false, logged) before it reaches the Android side. Callable from any thread.
#pragma once

#include <string>
#include <vector>

#include "platform/jnisignature.h"
#include "platform/jnivalue.h"

namespace platform {

class AndroidBridge {
public:
    // The Android side of this build (the desktop stand-in on this machine).
    static AndroidBridge& shared();

    virtual ~AndroidBridge();

    // For a signature ending in "V".
    bool callVoid(const std::string& classPath, const std::string& method,
                  const std::string& signature, const std::vector<JniValue>& arguments = {});
    // For a signature ending in "Ljava/lang/String;". `result` is emptied when the call fails.
    bool callString(const std::string& classPath, const std::string& method,
                    const std::string& signature, const std::vector<JniValue>& arguments,
                    std::string& result);
    // For a signature ending in "Z". `result` is false when the call fails.
    bool callBool(const std::string& classPath, const std::string& method,
                  const std::string& signature, const std::vector<JniValue>& arguments,
                  bool& result);

protected:
    // Finds and calls the method; `result` receives the method's answer (unset for void).
    // False when the class or the method with that signature does not exist.
    virtual bool invoke(const std::string& classPath, const std::string& method,
                        const std::string& signature, const JniSignature& parsed,
                        const std::vector<JniValue>& arguments, JniValue& result) = 0;

private:
    bool call(const std::string& classPath, const std::string& method, const std::string& signature,
              JniSignature::Result expected, const std::vector<JniValue>& arguments,
              JniValue& result);
};

}  // namespace platform
