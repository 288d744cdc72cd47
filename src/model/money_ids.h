#pragma once

/// The money ids that the code knows. Any other text is a valid id too; costume pieces are counted that way.
namespace money {

inline constexpr char kFieldCapacity[] = "gamemoney01";
inline constexpr char kFood[] = "gamemoney02";
inline constexpr char kBones[] = "gamemoney03";
inline constexpr char kPoop[] = "gamemoney04";
inline constexpr char kFootPrints[] = "gamemoney06";
inline constexpr char kTins[] = "gamemoney07";

inline constexpr char kBonesSpent[] = "totaluse03";
inline constexpr char kPoopSpent[] = "totaluse04";
inline constexpr char kFootPrintsSpent[] = "totaluse06";

/// What the tables write for a thing that is not bought.
inline constexpr char kNone[] = "none";

}  // namespace money
