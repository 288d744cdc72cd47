/*
 * Builds the requests for the game server's services and hands each parsed reply to the caller's
 * callback. A method gathers its pairs in a Form, mostly starting from sessionForm, and Form::send
 * adds the service and function names and posts the text through callJsonRequest. When the reply
 * comes, parseJsonResponse fills a parameter and runs the game's hooks before the callback sees
 * it. showCouponMenu also stores values from the reply in CommonProgress.
 */
#include "net/service_requests.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/version.h"
#include "net/json_form.h"
#include "platform/platform.h"
#include "progress/common_progress.h"

namespace JsonRequest {
namespace {

using namespace vell_network;

/// The text of a request, pair by pair. Nothing is escaped: the whole form is enciphered and encoded as one piece.
class Form {
public:
    // Puts "&" before each pair except the first, giving "a=1&b=2", and returns the form so that
    // calls can be chained. A value must hold no bare "&" unless it is encoded first, as
    // registerCoupon does, because the rest would read as another pair.
    Form& add(std::string_view name, std::string_view value) {
        if (!text_.empty()) text_ += '&';
        text_.append(name).append("=").append(value);
        return *this;
    }

    // An int widens to this overload, as the 1 or 0 of isUse does in sendMoneyLog.
    Form& add(std::string_view name, std::int64_t value) { return add(name, std::to_string(value)); }

    // getUserSession and createUserAccount send no user id, so they describe the device instead.
    Form& addDevice() {
        add("platformTypeID", getPlatformType()).add("deviceID", getPlatformId());
        return add("instantUniqueKey", getInstantUniqueKey()).add("version", getSrcVersionName());
    }

    // The callback must not be empty: it is called without a test, and an empty std::function
    // throws. It also runs for broken replies, so it has to look at the result before using the
    // rest.
    void send(const char* service, const char* function, NetworkCallback callback) const {
        // The handler owns the callback and takes nothing from the Form, so a temporary Form may
        // end as soon as send returns.
        const auto replyHandler = [callback = std::move(callback)](HttpClientAdvance&, const auto& response) {
            NetworkCallbackParameter reply;
            if (parseJsonResponse(response, reply)) callback(reply);
        };
        callJsonRequest(kServicePath, text_ + "&service=" + service + "&function=" + function, replyHandler);
    }

private:
    std::string text_;
};

// The chain yields a reference to a temporary; returning by value copies the text before that
// temporary is gone.
Form sessionForm(const std::string& userKey, std::int64_t userID) {
    return Form().add("userKey", userKey).add("userID", userID);
}

// Ties a name in the reply's dictionary to the CommonProgress setter that takes its number.
struct MenuValue {
    const char* name;
    void (CommonProgress::*set)(int);
};

/// Rates that share out one hundred percent make sense only together: all are stored, or none.
void storeTogether(const NetworkCallbackParameter& reply, std::initializer_list<MenuValue> values) {
    // Tests presence, not value, so a rate of "0" counts as given.
    const auto isGiven = [&reply](const MenuValue& value) { return reply.resultDictionary.contains(value.name); };
    // If UnityAdPercent and AdColonyPercent arrive without GoogleAdPercent, all three keep their
    // old values.
    if (!std::ranges::all_of(values, isGiven)) return;

    for (const auto& [name, set] : values) {
        // strtol does not throw on bad text: "30%" gives 30, and a text without a leading number
        // gives 0. If a name occurs twice, its first value is used.
        const long number = std::strtol(reply.findDictionaryFirst(name).c_str(), nullptr, 10);
        (CommonProgress::getInstance()->*set)(static_cast<int>(number));
    }
}

// Each call is a group of its own, so a missing banner rate does not hold back the ad rates or the
// coupon menu. The result code is not consulted; a reply with an empty dictionary simply changes
// nothing.
void storeMenuValues(const NetworkCallbackParameter& reply) {
    storeTogether(reply, {{"ShowCouponMenu", &CommonProgress::setShowCouponMenu}});
    storeTogether(reply, {{"UnityAdPercent", &CommonProgress::setAdRateUnityAd},
                          {"AdColonyPercent", &CommonProgress::setAdRateAdColony},
                          {"GoogleAdPercent", &CommonProgress::setAdRateFrontAd}});
    storeTogether(reply, {{"AdmobBannerPercent", &CommonProgress::setAdmobBannerPercent},
                          {"AdmobNativePercent", &CommonProgress::setAdmobNativePercent}});
}

}  // namespace

void AccountServiceRequest::getUserSession(NetworkCallback callback) {
    Form().addDevice().send("AccountService", "GetUserSession", std::move(callback));
}

void AccountServiceRequest::createUserAccount(const std::string& userKey, NetworkCallback callback) {
    Form().add("userKey", userKey).addDevice().send("AccountService", "CreateUserAccount", std::move(callback));
}

void AccountServiceRequest::getUserAccount(const std::string& userKey, std::int64_t userID, NetworkCallback callback) {
    sessionForm(userKey, userID).send("AccountService", "GetUserAccount", std::move(callback));
}

void AccountServiceRequest::showCouponMenu(const std::string& userKey, std::int64_t userID, NetworkCallback callback) {
    // Stores before reporting, so the callback already finds the new values in CommonProgress.
    const auto storeThenReport = [callback = std::move(callback)](const NetworkCallbackParameter& reply) {
        storeMenuValues(reply);
        callback(reply);
    };
    sessionForm(userKey, userID).send("AccountService", "ShowCouponMenu", storeThenReport);
}

void CashServiceRequest::getTime(NetworkCallback callback) {
    // No pairs are added, so the text sent is "&service=CashService&function=GetTime".
    Form().send("CashService", "GetTime", std::move(callback));
}

void ClientLogServiceRequest::sendClientLog(const std::string& userKey, std::int64_t userID, const std::string& log,
                                            NetworkCallback callback) {
    // sessionForm will not do here, since add puts no "&" before a first pair. Carrying it in the
    // name gives "&userKey=K&userID=7&log=...".
    Form form;
    form.add("&userKey", userKey);  // the server expects this one form to begin with "&"
    form.add("userID", userID).add("log", log);
    form.send("ClientLogService", "SendClientLog", std::move(callback));
}

void ClientLogServiceRequest::sendMoneyLog(const std::string& userKey, std::int64_t userID, const std::string& type,
                                           bool isUse, const std::string& moneyType, std::int64_t moneyValue,
                                           NetworkCallback callback) {
    // Starts from the session pairs and adds the platform and version by hand, leaving out the
    // device id and the instant key that addDevice would bring.
    Form form = sessionForm(userKey, userID);
    form.add("platformTypeID", getPlatformType()).add("version", getSrcVersionName());
    form.add("type", type).add("isUse", isUse ? 1 : 0).add("moneyType", moneyType).add("moneyValue", moneyValue);
    form.send("ClientLogService", "SendMoneyLog", std::move(callback));
}

void PostServiceRequest::checkTimePost(const std::string& userKey, std::int64_t userID, NetworkCallback callback) {
    sessionForm(userKey, userID).send("PostService", "CheckTimePost", std::move(callback));
}

void PostServiceRequest::getUserPostList(const std::string& userKey, std::int64_t userID, NetworkCallback callback) {
    sessionForm(userKey, userID).send("PostService", "GetUserPostList", std::move(callback));
}

void PostServiceRequest::receiveUserPost(const std::string& userKey, std::int64_t userID, std::int64_t userPostID,
                                         NetworkCallback callback) {
    // The chained add returns a reference into a temporary, so form has to be a copy and not a
    // reference.
    Form form = sessionForm(userKey, userID).add("userPostID", userPostID);
    form.send("PostService", "ReceiveUserPost", std::move(callback));
}

void CouponServiceRequest::registerCoupon(const std::string& userKey, std::int64_t userID,
                                          const std::string& couponCode, NetworkCallback callback) {
    // The player types this one, and a typed "&" must not add a pair.
    Form form = sessionForm(userKey, userID).add("couponCode", urlencode(couponCode));
    // A typed "A&B" stands in the form as "A%26B". The sealed form is encoded again on its way
    // out, so this value carries an encoding of its own inside that one.
    form.send("CouponService", "RegisterCoupon", std::move(callback));
}

void SaveServiceRequest::loadUserData(const std::string& userKey, std::int64_t userID, NetworkCallback callback) {
    sessionForm(userKey, userID).send("SaveService", "LoadUserData", std::move(callback));
}

// Sends the same pairs as loadUserData; only the function name tells the server which load is
// meant.
void SaveServiceRequest::loadUserDataModify(const std::string& userKey, std::int64_t userID, NetworkCallback callback) {
    sessionForm(userKey, userID).send("SaveService", "LoadUserDataModify", std::move(callback));
}

void SaveServiceRequest::saveUserData(const std::string& userKey, std::int64_t userID, const std::string& data,
                                      NetworkCallback callback) {
    sessionForm(userKey, userID).add("data", data).send("SaveService", "SaveUserData", std::move(callback));
}

// Only sends the request. This method itself erases nothing on the device, so any local cleanup
// belongs in the callback, once the result is known.
void SaveServiceRequest::deleteUserData(const std::string& userKey, std::int64_t userID, NetworkCallback callback) {
    sessionForm(userKey, userID).send("SaveService", "DeleteUserData", std::move(callback));
}

}  // namespace JsonRequest
