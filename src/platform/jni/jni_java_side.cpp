/*
 * Carries a JavaCall into the Java VM and brings back a JavaValue. JniJavaSide::call gets the
 * JNIEnv of the current thread, attaching the thread if the VM does not know it yet, and hands it
 * to an Invocation that lives for this one call. The Invocation finds the class and method,
 * converts the arguments and picks the JNI function that fits the result type. A failing step ends
 * the call with the neutral result and leaves no exception pending. Text changes between UTF-8 and
 * UTF-16 on the way in and out.
 */
#include "platform/jni/jni_java_side.h"

#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/text/utf8.h"

namespace {

constexpr char32_t kFirstBeyondBasicPlane = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

bool isSurrogate(char16_t unit, char16_t kind) {
    // Clearing the low ten bits leaves the kind: 0xD83D becomes 0xD800, a high surrogate.
    return (unit & ~kSurrogateMask) == kind;
}

// Texts cross as UTF-16, not as the JNI's "modified UTF-8", which spells a letter beyond the basic plane (an emoji)
// differently from UTF-8: through it a dog's emoji would reach Java, and come back, garbled.

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    // Cut at the first zero, as in fromUtf16. Without a zero, find() gives npos and substr() keeps
    // the whole text.
    for (char32_t letter : engine::decodeUtf8(text.substr(0, text.find('\0')))) {
        if (letter < kFirstBeyondBasicPlane) {
            units += static_cast<char16_t>(letter);
            continue;
        }
        // For the dog U+1F436 this leaves 0xF436. Its upper ten bits, 0x3D, give the unit 0xD83D
        // and its lower ten, 0x36, give 0xDC36.
        letter -= kFirstBeyondBasicPlane;
        units += static_cast<char16_t>(kHighSurrogate + (letter >> kSurrogateBits));
        units += static_cast<char16_t>(kLowSurrogate + (letter & kSurrogateMask));
    }
    return units;
}

/// Up to the first zero; a lone surrogate is left out.
std::string fromUtf16(std::u16string_view units) {
    std::u32string letters;
    for (std::size_t next = 0; next < units.size() && units[next] != 0; ++next) {
        const char16_t unit = units[next];
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // falls to the else branch.
        if (isSurrogate(unit, kHighSurrogate) && next + 1 < units.size() &&
            isSurrogate(units[next + 1], kLowSurrogate)) {
            const char32_t high = unit & kSurrogateMask;
            // The increment takes the second unit of the pair, so that the loop does not visit it
            // again.
            const char32_t low = units[++next] & kSurrogateMask;
            letters += static_cast<char32_t>(kFirstBeyondBasicPlane + (high << kSurrogateBits | low));
        } else {
            letters += unit;
        }
    }
    return engine::encodeUtf8(letters);
}

/// Keeps a thread that we attached to the VM attached until it ends.
class Attachment {
public:
    explicit Attachment(JavaVM& vm) : vm_(vm) {
        // As a daemon, the thread does not hold up the VM's shutdown.
        vm_.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&environment), nullptr);
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() { vm_.DetachCurrentThread(); }

    JNIEnv* environment = nullptr;

private:
    JavaVM& vm_;
};

// A thread that the VM already knows, such as one of Java's own, uses its own environment and is
// never detached by us. For another, the thread_local is built at the first call and its
// destructor detaches the thread when that ends.
JNIEnv* environmentOfThisThread(JavaVM& vm) {
    JNIEnv* environment = nullptr;
    if (vm.GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_6) == JNI_OK) return environment;
    thread_local const Attachment attachment(vm);
    return attachment.environment;
}

/// One call in the VM. Every local reference that it makes is released with it.
class Invocation {
public:
    // An attached native thread does not return to Java, which is what would otherwise free its
    // local references, hence the frame. If the frame cannot be pushed, an exception is pending:
    // the first check in run() clears it and gives up, and the destructor pops nothing.
    explicit Invocation(JNIEnv& environment)
        : java_(environment), hasFrame_(java_.PushLocalFrame(kLocalReferences) == JNI_OK) {}
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;
    ~Invocation() {
        if (hasFrame_) java_.PopLocalFrame(nullptr);
    }

    JavaValue run(const JavaCall& call) {
        // The order matters: GetStaticMethodID needs the class, and the arguments are converted
        // only for a method that exists.
        if (hasThrown() || !findMethod(call) || !convertArguments(call)) return call.neutralResult;

        // The type held by the neutral result chooses the overload of invoke(): a neutral `false`
        // leads to CallStaticBooleanMethodA, a neutral string to CallStaticObjectMethodA. It must
        // therefore agree with the Java method's return type.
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
            // Checked after each argument, because NewString may run out of memory and the next
            // one must not be made with that exception pending.
            if (hasThrown()) return false;
        }
        return true;
    }

    static jvalue toJava(std::monostate) { return {}; }
    static jvalue toJava(bool flag) { return {.z = flag}; }
    static jvalue toJava(std::int32_t number) { return {.i = number}; }
    static jvalue toJava(std::int64_t number) { return {.j = number}; }
    jvalue toJava(const std::string& text) {
        const std::u16string units = toUtf16(text);
        // The length is passed along, so the units need no closing zero. The new reference lives
        // until the frame is popped, which is after the call.
        return {.l = java_.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()))};
    }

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
        // Only looks at the exception and does not clear it, so that run() still finds it, logs it
        // and answers with the neutral result.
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
    if (!text) return {};
    // Counted in UTF-16 units, and needed because GetStringChars does not promise a closing zero.
    const auto length = static_cast<std::size_t>(environment->GetStringLength(text));
    const jchar* units = environment->GetStringChars(text, nullptr);
    if (!units) return {};
    // The text must be copied before the release, after which the units may no longer be read.
    std::string copy = fromUtf16({reinterpret_cast<const char16_t*>(units), length});
    environment->ReleaseStringChars(text, units);
    return copy;
}

JavaValue JniJavaSide::call(const JavaCall& call) {
    JNIEnv* environment = environmentOfThisThread(vm_);
    return environment ? Invocation(*environment).run(call) : call.neutralResult;
}
