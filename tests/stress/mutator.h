#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/json.h"

/// Damages a sound input, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : dice_(seed) {}

    /// From 0 to `sides` - 1.
    std::size_t roll(std::size_t sides) { return dice_() % sides; }
    auto anyOf(const auto& items) { return items[roll(std::size(items))]; }

    /// Changes, drops or repeats a few stretches of bytes.
    std::string damageBytes(std::string bytes);
    /// Mostly keeps the text well-formed, so that the damage gets past the JSON parser: a few values become extreme,
    /// change their type, take another's place or go.
    std::string damageJson(const Json& document);
    /// How many damaged inputs it has made.
    long inputCount() const { return inputCount_; }

private:
    Json damage(const Json& value, std::size_t odds, const Json& document);
    Json replacementFor(const Json& value, const Json& document);
    Json anyPartOf(const Json& value);

    std::mt19937_64 dice_;
    long inputCount_ = 0;
};
