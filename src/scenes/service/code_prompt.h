#pragma once

#include "scenes/shared/burn_in.h"
#include "scenes/shared/text_prompt.h"

/// Base of the popups that ask for a short code, in capitals.
class CodePrompt : public TextPrompt {
public:
    bool initialize() override {
        applyBurnInOption(*this);
        createTextField({.maxLength = kMaxCodeLength, .maxWidth = kMaxCodeLength, .allCapitals = true});
        return true;
    }

private:
    static constexpr int kMaxCodeLength = 40;
};
