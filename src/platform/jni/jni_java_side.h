#pragma once

#include <jni.h>

#include <string>

#include "core/java_side.h"

/// The string in UTF-8, up to its first zero; empty for null.
std::string javaStringToStdString(JNIEnv* environment, const jstring& text);

/// Calls static methods in a Java VM, from any thread. It keeps no Java reference between calls.
/// A method that is missing or throws gives the neutral result.
class JniJavaSide : public JavaSide {
public:
    explicit JniJavaSide(JavaVM& vm) : vm_(vm) {}

    JavaValue call(const JavaCall& call) override;

private:
    JavaVM& vm_;
};
