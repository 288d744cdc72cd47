#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/java_side.h"

/// A Java side that notes every call and never calls back. It serves the game for as long as it lives.
class FakeJavaSide : public JavaSide {
public:
    FakeJavaSide() { setJavaSide(this); }
    ~FakeJavaSide() override { setJavaSide(nullptr); }

    JavaValue call(const JavaCall& call) override {
        calls.push_back(call);
        return results.contains(call.method) ? results[call.method] : call.neutralResult;
    }

    std::vector<std::string> methodsCalled() const {
        std::vector<std::string> methods;
        for (const JavaCall& call : calls) methods.push_back(call.method);
        return methods;
    }

    /// By method name.
    std::map<std::string, JavaValue> results;
    std::vector<JavaCall> calls;
};
