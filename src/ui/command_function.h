#pragma once

#include <functional>
#include <string>

class VLUiObject;
class VLUiScene;

/// What a command is told by the object that runs it. A long press tells nothing.
struct CommandFunctionParameter {
    int value1 = 0;
    int value2 = 0;
    std::string key1;
    std::string key2;
    int number = 0;
    VLUiObject* sourceObject = nullptr;
    VLUiScene* sourceScene = nullptr;
    std::function<void()> callback;
};

using CommandFunction = std::function<void(const CommandFunctionParameter&)>;
