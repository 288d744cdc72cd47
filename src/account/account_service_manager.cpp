/*
 * Looks up a player's save text in the record store and gives the size and clearing of each of its
 * tables. It keeps no copies, so a replaced or cleared record shows at the next call.
 */
#include "account/account_service_manager.h"

#include "account/account_service.h"
#include "core/log.h"

namespace {

std::string findSaveData(const auto& table, std::int64_t userID, const std::string& logName) {
    vell_util::printAndroidLog(logName + " start");
    // The table is ordered by record ID, so if records 3 and 8 belong to the same player, the text
    // of 3 is returned. No record gives an empty text, which only the log tells from an empty
    // save.
    for (const auto& [id, save] : table) {
        if (save.UserAccountID == userID) {
            vell_util::printAndroidLog(logName + " find!!");
            vell_util::printAndroidLog(save.SaveData);
            return save.SaveData;
        }
    }
    vell_util::printAndroidLog(logName + " find error!");
    return {};
}

}  // namespace

std::string AccountServiceManager::getAccountUserSaveData(std::int64_t userID) const {
    return findSaveData(AccountService::getInstance()->account_user_save, userID, "getAccountUserSaveData");
}

std::string AccountServiceManager::getAccountUserSaveDataModify(std::int64_t userID) const {
    return findSaveData(AccountService::getInstance()->account_user_save_modify, userID,
                        "getAccountUserSaveDataModify");
}

#define RECORD(name, Name, fields)                                           \
    int AccountServiceManager::get##Name##Size() const {                     \
        return static_cast<int>(AccountService::getInstance()->name.size()); \
    }                                                                        \
    void AccountServiceManager::clear##Name() {                              \
        AccountService::getInstance()->name.clear();                         \
    }
#include "account/record_list.inc"
