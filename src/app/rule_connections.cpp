/*
 * Gives the level tables and the rules their way to the progress objects, the save functions and
 * the client log service. Each lambda looks its singleton up when it is called, so a table reads
 * the present level and connecting creates none of the progress objects. `connectRules` is the
 * single entry and fills the two shared hook objects in place.
 */
#include "app/rule_connections.h"

#include "account/account_service_manager.h"
#include "account/flows.h"
#include "data/player_levels.h"
#include "net/network_manager.h"
#include "progress/mission_progress.h"
#include "progress/rule_hooks.h"
#include "progress/upgrade_progress.h"
#include "save/save_store.h"

namespace {

void connectLevels(PlayerLevels& levels) {
    levels.upgrade = [](UpgradeType type) { return UpgradeProgress::getInstance()->getLevel(type); };
    levels.strollUpgrade = [](StrollUpgradeType type) { return StrollUpgradeProgress::getInstance()->getLevel(type); };
    levels.mission = [](MissionType type) { return MissionProgress::getInstance()->getLevel(type); };
}

void connectSaves(RuleHooks& hooks) {
    hooks.save = save;
    hooks.load = load;
}

void connectLogs(RuleHooks& hooks) {
    hooks.userId = [] { return AccountServiceManager::getInstance()->getUserID(); };
    hooks.clientVersionName = vell_network::getUserClientVersionName;
    hooks.sendClientLog = [](const std::string& json, const std::function<void(bool)>& done) {
        // The caller's `done` is copied into the inner lambda because the reply may come after
        // this call has returned. The rule sees just a bool: any code other than `kSuccess` counts
        // as failure.
        ClientLogFlowManager::sendClientLog(
            json, [done](const FlowResult& result) { done(result.code == ResultCode::kSuccess); });
    };
    hooks.sendMoneyLog = [](const std::string& reason, bool isUse, const std::string& moneyId, std::int64_t amount) {
        // The empty last argument means that nobody here waits for the outcome.
        ClientLogFlowManager::sendMoneyLog(reason, isUse, moneyId, amount, {});
    };
}

}  // namespace

void connectRules() {
    connectLevels(*PlayerLevels::getInstance());
    connectSaves(*RuleHooks::getInstance());
    connectLogs(*RuleHooks::getInstance());
}
