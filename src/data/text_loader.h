#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "core/singleton.h"

/// The game's texts in the device's language, and the messages for the server's result codes.
/// Every reference answered stays valid as long as the loader.
class TextLoader : public Singleton<TextLoader> {
public:
    struct NetworkErrorData {
        std::string Command;
        std::string CommandValue;
        std::string Text;
    };

    TextLoader();

    void parseTexts();
    void parseNetworkErrorTexts();

    /// The text of a key. An unknown key gives an empty text and is reported as a missing resource.
    const std::string& getText(const std::string& key) const;
    /// The text of `key`, or null, without a report: for a caller that holds either a key or a literal text.
    const std::string* findText(const std::string& key) const;

    bool isExistNetworkErrorText(int code) const;
    /// These three answer an empty text for an unknown code.
    const std::string& getNetworkErrorText(int code) const;
    const std::string& getNetworkErrorCommand(int code) const;
    const std::string& getNetworkErrorCommandValue(int code) const;

private:
    const NetworkErrorData& networkError(int code) const;

    std::unordered_map<std::string, std::string> texts_;
    std::map<long long, NetworkErrorData> networkErrors_;
};

/// Short for `TextLoader::getInstance()->getText(key)`.
const std::string& textOf(const std::string& key);
