#include "platform/jni/jni_java_side.h"

#include <vector>

#include "engine/log.h"

namespace {

/// Keeps a thread that we attached to the VM attached until it ends.
class Attachment {
public:
    explicit Attachment(JavaVM& vm) : vm_(vm) {
        vm_.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&environment), nullptr);
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() { vm_.DetachCurrentThread(); }

    JNIEnv* environment = nullptr;

private:
    JavaVM& vm_;
};

JNIEnv* environmentOfThisThread(JavaVM& vm) {
    JNIEnv* environment = nullptr;
    if (vm.GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_6) == JNI_OK) return environment;
    thread_local const Attachment attachment(vm);
    return attachment.environment;
}

/// One call in the VM. Every local reference that it makes is released with it.
class Invocation {
public:
    explicit Invocation(JNIEnv& environment)
        : java_(environment), hasFrame_(java_.PushLocalFrame(kLocalReferences) == JNI_OK) {}
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;
    ~Invocation() {
        if (hasFrame_) java_.PopLocalFrame(nullptr);
    }

    JavaValue run(const JavaCall& call) {
        if (hasThrown() || !findMethod(call) || !convertArguments(call)) return call.neutralResult;

        JavaValue result = std::visit([this](const auto& kind) { return JavaValue(invoke(kind)); }, call.neutralResult);
        if (!hasThrown()) return result;
        engine::log("the Java method %s.%s threw an exception", call.classPath.c_str(), call.method.c_str());
        return call.neutralResult;
    }

private:
    static constexpr jint kLocalReferences = 16;

    /// Also clears the exception, since almost no JNI function may be called while one is pending.
    bool hasThrown() {
        if (!java_.ExceptionCheck()) return false;
        java_.ExceptionClear();
        return true;
    }

    bool findMethod(const JavaCall& call) {
        class_ = java_.FindClass(call.classPath.c_str());
        if (hasThrown()) return false;
        method_ = java_.GetStaticMethodID(class_, call.method.c_str(), call.signature().c_str());
        return !hasThrown();
    }

    bool convertArguments(const JavaCall& call) {
        for (const JavaValue& argument : call.arguments) {
            arguments_.push_back(std::visit([this](const auto& value) { return toJava(value); }, argument));
            if (hasThrown()) return false;
        }
        return true;
    }

    static jvalue toJava(std::monostate) { return {}; }
    static jvalue toJava(bool flag) { return {.z = flag}; }
    static jvalue toJava(std::int32_t number) { return {.i = number}; }
    static jvalue toJava(std::int64_t number) { return {.j = number}; }
    jvalue toJava(const std::string& text) { return {.l = java_.NewStringUTF(text.c_str())}; }

    // The argument only selects the result type.
    std::monostate invoke(std::monostate) {
        java_.CallStaticVoidMethodA(class_, method_, arguments_.data());
        return {};
    }
    bool invoke(bool) { return java_.CallStaticBooleanMethodA(class_, method_, arguments_.data()) != JNI_FALSE; }
    std::int32_t invoke(std::int32_t) { return java_.CallStaticIntMethodA(class_, method_, arguments_.data()); }
    std::int64_t invoke(std::int64_t) { return java_.CallStaticLongMethodA(class_, method_, arguments_.data()); }
    std::string invoke(const std::string&) {
        const auto text = static_cast<jstring>(java_.CallStaticObjectMethodA(class_, method_, arguments_.data()));
        return java_.ExceptionCheck() ? std::string() : javaStringToStdString(&java_, text);
    }

    JNIEnv& java_;
    bool hasFrame_;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    std::vector<jvalue> arguments_;
};

}  // namespace

std::string javaStringToStdString(JNIEnv* environment, const jstring& text) {
    const char* characters = text ? environment->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    environment->ReleaseStringUTFChars(text, characters);
    return copy;
}

JavaValue JniJavaSide::call(const JavaCall& call) {
    JNIEnv* environment = environmentOfThisThread(vm_);
    return environment ? Invocation(*environment).run(call) : call.neutralResult;
}
