#include "platform/jni/jnibridge.h"

#include <atomic>

#include "engine/base/log.h"

#ifdef KESRA_HAVE_JNI

#include <jni.h>

#include "platform/jni/jnistring.h"

namespace platform {
namespace jni {

namespace {

std::atomic<JavaVM*> gJavaVM{nullptr};

// Detaches a thread that this backend attached to the machine when the thread ends, so that
// the machine does not keep a record of a thread that is gone.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread tAttached;

// The calling thread's environment, attaching the thread when it is not yet known to the
// machine. Null when there is no machine or the thread cannot be attached.
JNIEnv* currentEnv() {
    JavaVM* vm = gJavaVM.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) {
        engine::log("[JniBridge] the Java environment is not available (%d)", status);
        return nullptr;
    }
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        engine::log("[JniBridge] this thread could not be attached to the Java machine");
        return nullptr;
    }
    tAttached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

class JniAndroidBridge : public AndroidBridge {
protected:
    bool invoke(const std::string& classPath, const std::string& method,
                const std::string& signature, const JniSignature& parsed,
                const std::vector<JniValue>& arguments, JniValue& result) override {
        JNIEnv* env = currentEnv();
        if (!env) return false;
        // Local references made here are freed together when the frame is popped.
        if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 4) != JNI_OK) {
            clearException(env);
            engine::log("[JniBridge] %s.%s: out of Java memory", classPath.c_str(), method.c_str());
            return false;
        }
        bool found = call(env, classPath, method, signature, parsed, arguments, result);
        env->PopLocalFrame(nullptr);
        return found;
    }

private:
    static bool call(JNIEnv* env, const std::string& classPath, const std::string& method,
                     const std::string& signature, const JniSignature& parsed,
                     const std::vector<JniValue>& arguments, JniValue& result) {
        // A failed lookup leaves an exception pending: cleared before the "not found".
        jclass type = env->FindClass(classPath.c_str());
        if (clearException(env) || !type) return false;
        jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature.c_str());
        if (clearException(env) || !id) return false;

        std::vector<jvalue> values(arguments.size());
        for (size_t i = 0; i < arguments.size(); ++i) {
            const JniValue& argument = arguments[i];
            switch (argument.kind()) {
                case JniValue::Kind::String:
                    values[i].l = toJavaString(env, argument.text());
                    if (!values[i].l) return true;  // logged; the method exists but is not called
                    break;
                case JniValue::Kind::Int:
                    values[i].i = argument.number();
                    break;
                case JniValue::Kind::Bool:
                    values[i].z = argument.flag() ? JNI_TRUE : JNI_FALSE;
                    break;
            }
        }
        const jvalue* list = values.empty() ? nullptr : values.data();
        switch (parsed.result()) {
            case JniSignature::Result::Void:
                env->CallStaticVoidMethodA(type, id, list);
                break;
            case JniSignature::Result::String: {
                jstring answer = static_cast<jstring>(env->CallStaticObjectMethodA(type, id, list));
                std::string text;
                if (!env->ExceptionCheck()) fromJavaString(env, answer, text);
                result = JniValue(text);
                break;
            }
            case JniSignature::Result::Bool:
                result = JniValue(env->CallStaticBooleanMethodA(type, id, list) == JNI_TRUE);
                break;
        }
        if (clearException(env)) {
            // The method exists: the call counts as made, with an empty answer.
            engine::log("[JniBridge] %s.%s threw an exception", classPath.c_str(), method.c_str());
            if (parsed.result() == JniSignature::Result::String) result = JniValue("");
            if (parsed.result() == JniSignature::Result::Bool) result = JniValue(false);
        }
        return true;
    }
};

}  // namespace

AndroidBridge* attachedBridge() {
    if (!gJavaVM.load()) return nullptr;
    static JniAndroidBridge bridge;
    return &bridge;
}

bool hasJavaVM() {
    return gJavaVM.load() != nullptr;
}

jint attachJavaVM(JavaVM* vm) {
    gJavaVM.store(vm);
    return JNI_VERSION_1_6;
}

}  // namespace jni
}  // namespace platform

#else  // without the JDK's headers the library never runs in a Java machine

namespace platform {
namespace jni {

AndroidBridge* attachedBridge() {
    return nullptr;
}

bool hasJavaVM() {
    return false;
}

}  // namespace jni
}  // namespace platform

#endif
