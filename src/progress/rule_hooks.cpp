/*
 * Gives every hook a default, so that the rules can call them before anything is connected.
 */
#include "progress/rule_hooks.h"

namespace {

// Takes arguments of any number and type, so one lambda fits hooks of different signatures.
constexpr auto kDoNothing = [](const auto&...) {};

}  // namespace

RuleHooks::RuleHooks()
    : save(kDoNothing),
      load(kDoNothing),
      moneyModified(kDoNothing),
      findHotelView([] { return nullptr; }),
      userId([] { return 0; }),
      clientVersionName([] { return ""; }),
      sendClientLog([](const std::string&, const auto& done) { done(false); }),
      sendMoneyLog(kDoNothing) {}
