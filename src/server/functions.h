#pragma once

#include <cstdint>

#include "server/database.h"
#include "server/form.h"
#include "server/reply.h"
#include "server/sessions.h"

namespace server {

/// What a function of the server works with. It runs inside one transaction.
struct Call {
    const Form& form;
    Database& database;
    Sessions& sessions;
    std::int64_t userID = 0;  ///< The caller, already checked; 0 in the functions that are open to anyone.
};

Reply getUserSession(const Call& call);
Reply createUserAccount(const Call& call);
Reply getUserAccount(const Call& call);
Reply showCouponMenu(const Call& call);
Reply getTime(const Call& call);

Reply sendClientLog(const Call& call);
Reply sendMoneyLog(const Call& call);

Reply getUserPostList(const Call& call);
Reply receiveUserPost(const Call& call);
Reply registerCoupon(const Call& call);
void sendWelcomePost(Database& database, std::int64_t userID);

Reply loadUserData(const Call& call);
Reply loadUserDataModify(const Call& call);
Reply saveUserData(const Call& call);
Reply deleteUserData(const Call& call);

}  // namespace server
