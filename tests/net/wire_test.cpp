/*
 * Checks the text that requests put on the wire and what the reply readers make of JSON, XML and
 * sealed answers. Request tests call the services, let the link settle and then compare what the
 * scripted server recorded. Reply tests hand text straight to a parser and look at the returned
 * parameter as well as the state that parsing changes: the server clock and the account records.
 * Tests that change the settings put the former ones back themselves.
 */
#include <gmock/gmock.h>
#include <tinyxml2.h>

#include "account/account_service.h"
#include "core/codecs.h"
#include "core/settings.h"
#include "net/json_form.h"
#include "net/network_manager.h"
#include "net/service_requests.h"
#include "net/xml_form.h"
#include "platform/platform.h"
#include "progress/common_progress.h"
#include "support/scripted_server_fixture.h"

using namespace JsonRequest;
using namespace vell_network;
using testing::ElementsAre;
using testing::Pair;

namespace {

using WireTest = ScriptedServerTest;

void ignore(const NetworkCallbackParameter&) {}

// The clock's text has no leading zeros, so a time received as 03:04:05 reads back as 3:4:5.
std::string serverTime() {
    return NetworkManager::getInstance()->getServerTime().toString();
}

NetworkCallbackParameter parseJson(const std::string& text) {
    NetworkCallbackParameter reply;
    parseJsonResponse(Json::parse(text), reply);
    return reply;
}

NetworkCallbackParameter parseXml(const std::string& text) {
    NetworkCallbackParameter reply;
    parseXmlResponse(HttpResponseAdvance{.data = toBytes(text)}, reply);
    return reply;
}

TEST_F(WireTest, ARequestIsAnEncipheredFormPostedPastADoubleSlash) {
    const Settings before = settings();
    // This key is in force for the JSON call only. The XML call below runs under the former
    // settings, and its form arrives as plain text with the space left as it is.
    setSettings({.requestKey = "abcdefghijk123456"});
    callJsonRequest(kServicePath, "hello", {});
    setSettings(before);
    callXmlRequest("Page", "a=1 2", {});
    link.settle();

    const auto requests = server.requests();
    EXPECT_EQ(requests[0].method + requests[0].path, "POST//RunService.asmx/Run");
    EXPECT_EQ(requests[0].body, "args=MsRumAF%2bNXxbcWJP");  // 32c46e98017e357c5b71624f
    EXPECT_EQ(requests[1].path + " " + requests[1].body, "//View/Page a=1 2");
    // Letters, digits and the four marks -._~ pass unchanged. Other bytes become a percent sign
    // and two lower-case hex digits, and a byte above 127 must not be taken as negative: 0xff
    // gives %ff.
    EXPECT_EQ(urlencode("aZ9-._~ /\xff"), "aZ9-._~%20%2f%ff");
}

TEST_F(WireTest, FormsListTheirPairsInTheServersOrder) {
    CashServiceRequest::getTime(ignore);
    AccountServiceRequest::createUserAccount("k", ignore);
    ClientLogServiceRequest::sendClientLog("k", -1, "[\"a&b\"]", ignore);
    // The user ID is larger than 32 bits can hold, so it also shows that the ID keeps its full
    // width on the way to the form.
    ClientLogServiceRequest::sendMoneyLog("k", 5000000000, "Post", true, "gamemoney04", -5, ignore);
    CouponServiceRequest::registerCoupon("", 7, "A&b=1", ignore);
    link.settle();

    const std::string device = "&deviceID=" + getPlatformId() + "&instantUniqueKey=" + getInstantUniqueKey();
    // The forms are compared literally, so the order of pairs counts, and so does the leading
    // ampersand that some forms have and others lack. The coupon code is escaped, from A&b=1 to
    // A%26b%3d1, but the client log goes out with its ampersand raw.
    EXPECT_THAT(server.forms(),
                ElementsAre("&service=CashService&function=GetTime",
                            "userKey=k&platformTypeID=1" + device +
                                "&version=v1006&service=AccountService&function=CreateUserAccount",
                            "&userKey=k&userID=-1&log=[\"a&b\"]&service=ClientLogService&function=SendClientLog",
                            "userKey=k&userID=5000000000&platformTypeID=1&version=v1006&type=Post&isUse=1"
                            "&moneyType=gamemoney04&moneyValue=-5&service=ClientLogService&function=SendMoneyLog",
                            "userKey=&userID=7&couponCode=A%26b%3d1&service=CouponService&function=RegisterCoupon"));
}

TEST_F(WireTest, TheCouponMenuStoresOnlyCompleteGroupsOfRates) {
    CommonProgress& progress = *CommonProgress::getInstance();
    // A value that the reply does not contain, so that an untouched rate can be told from one that
    // was overwritten.
    progress.setAdRateUnityAd(77);
    // The Unity and AdColony rates come without the rest of their group, so neither may be stored.
    // The two Admob rates make up a whole group and are stored, although the result code is not
    // zero. The number in \" 25%\" is read past its leading space and up to the percent sign.
    reply(R"({"ResultCode": 5, "ResultDictionary": [
        {"Item1": "ShowCouponMenu", "Item2": "no"},
        {"Item1": "UnityAdPercent", "Item2": "1"}, {"Item1": "AdColonyPercent", "Item2": "2"},
        {"Item1": "AdmobBannerPercent", "Item2": " 25%"}, {"Item1": "AdmobNativePercent", "Item2": "-5"}]})");
    AccountServiceRequest::showCouponMenu("k", 1, ignore);
    link.settle();

    EXPECT_EQ(progress.getShowCouponMenu(), 0);
    EXPECT_EQ(progress.getAdRateUnityAd(), 77);
    EXPECT_EQ(progress.getAdmobBannerPercent(), 25);
    EXPECT_EQ(progress.getAdmobNativePercent(), -5);
}

TEST_F(WireTest, AReplyGivesWhatIsWellFormedInIt) {
    // The result code is a string here, not a number, which makes the result unreadable, yet the
    // other members are still taken. Entries of the wrong shape are passed over one by one: the
    // bare 3 and 7, the unknown class, and the pair whose second item is a number.
    const auto reply = parseJson(R"({"ResponseTime": "2030-01-02T03:04:05", "ResultCode": "0", "Exception": "why",
        "AccountObjects": [3, {"ClassType": "unknown"}, {"ClassType": "account_user_post", "ID": 9}],
        "ResultDictionary": [{"Item1": "a", "Item2": "1"}, 7, {"Item1": "b", "Item2": 2}, {"Item1": "a", "Item2": "2"}]})");

    EXPECT_EQ(reply.result, ResultCode::kUnreadableReply);
    EXPECT_EQ(reply.exceptionText, "why");
    // Both pairs with the key \"a\" are kept in the order they came, and a lookup gives the first.
    // Lookup is case-sensitive and gives an empty string when nothing matches.
    EXPECT_THAT(reply.resultDictionary, ElementsAre(Pair("a", "1"), Pair("a", "2")));
    EXPECT_EQ(reply.findDictionaryFirst("a"), "1");
    EXPECT_EQ(reply.findDictionaryFirst("A"), "");
    EXPECT_TRUE(AccountService::getInstance()->account_user_post.contains(9));
    EXPECT_EQ(serverTime(), "2030-1-2T3:4:5");
}

// A sealed reply that is short on the wire can open to far more than its bound.
TEST_F(WireTest, AReplyIsReadOnlyWhileItsOpenedTextKeepsToTheBound) {
    const Settings before = settings();
    Settings bounded = before;
    bounded.maxReplyBytes = 64 * 1024;
    setSettings(bounded);
    // Builds a reply whose opened text has exactly the given length: 32 bytes of head, the
    // filling, and 2 bytes for the closing quote and brace. For 65536 bytes that is 65502 letters.
    // The length must be at least 34, or the unsigned subtraction wraps. The long run of one
    // letter compresses to very little, so the bound on received bytes cannot be what stops it.
    const auto sealed = [](std::size_t textBytes) {
        const std::string head = R"({"ResultCode": 0, "Exception": ")";
        const std::string text = head + std::string(textBytes - head.size() - 2, 'a') + R"("})";
        Bytes packed;
        Bytes cipher;
        vell_util::compressMemory(toBytes(text), packed);
        // Compression comes before encryption, so the reader has to decrypt first and then unpack.
        xxtea_encrypt(settings().replyKey, packed, cipher);
        return HttpResponseAdvance{.data = cipher};
    };
    EXPECT_TRUE(responseToJson(sealed(bounded.maxReplyBytes)).isObject());
    EXPECT_TRUE(responseToJson(sealed(bounded.maxReplyBytes + 1)).isNull());
    setSettings(before);
}

TEST_F(WireTest, ABadTimeLeavesTheClockAlone) {
    NetworkManager::getInstance()->setServerTime("2030-1-2T3:4:5");
    // The empty entry leaves the member out altogether. The others are of the wrong type, name a
    // day or hour that does not exist, lack the time of day, or lie in the year 1. In each case
    // the result code 4 must still be read.
    for (const std::string time : {"", "null", "17", R"("")", R"("2030-2-30T0:0:0")", R"("1-1-1T0:0:0")",
                                   R"("2031-1-1")", R"("2031-1-1T25:0:0")"}) {
        const std::string member = time.empty() ? "" : R"(, "ResponseTime": )" + time;
        EXPECT_EQ(parseJson(R"({"ResultCode": 4)" + member + "}").result, 4);
        EXPECT_EQ(serverTime(), "2030-1-2T3:4:5") << time;
    }
}

TEST_F(WireTest, TheClockGainsAtMostASecondAStep) {
    NetworkManager& network = *NetworkManager::getInstance();
    network.setServerTime("2030-1-1T0:0:0");
    // Sixty steps of a sixtieth do not yet move the clock; the sixty-first does.
    for (int step = 0; step < 60; ++step) network.updateServerTime(1.0f / 60);
    EXPECT_EQ(serverTime(), "2030-1-1T0:0:0");
    network.updateServerTime(1.0f / 60);
    EXPECT_EQ(serverTime(), "2030-1-1T0:0:1");
    // The long step moves the clock by one second and the rest stays owed, so the next call moves
    // it again although no time has passed: 1, 2, 3.
    network.updateServerTime(5);
    network.updateServerTime(0);
    EXPECT_EQ(serverTime(), "2030-1-1T0:0:3");
}

TEST(RecordFields, EachNumberReaderTakesOnlyTheRangeOfItsKind) {
    struct Case {
        const char* member;
        int asInt;
        std::int64_t asInt64;
        double asDouble;
    };
    // A number that does not suit the reader gives 0, not a cut-off value. 1e3 counts as a real
    // number because of how it is written, so the integer readers refuse it. INT64_MAX as a double
    // rounds up to 2^63. The integers 2^63 and 2^64 - 1 give 0 from all three readers, while 2^64
    // no longer fits an unsigned 64-bit integer and is read as a real.
    const Case cases[] = {
        {"7", 7, 7, 7.0},
        {"-2.5", 0, 0, -2.5},
        {"1e3", 0, 0, 1000.0},
        {"4294967296", 0, 4294967296, 0x1p32},
        {"9223372036854775807", 0, INT64_MAX, 0x1p63},
        {"9223372036854775808", 0, 0, 0.0},
        {"18446744073709551615", 0, 0, 0.0},
        {"18446744073709551616", 0, 0, 0x1p64},
        {R"("3")", 0, 0, 0.0},
    };
    for (const auto& [member, asInt, asInt64, asDouble] : cases) {
        const Json record = Json::parse(std::string(R"({"n": )") + member + "}");
        EXPECT_EQ(getInt(record, "n"), asInt) << member;
        EXPECT_EQ(getInt64(record, "n"), asInt64) << member;
        EXPECT_EQ(getDouble(record, "n"), asDouble) << member;
    }
}

TEST_F(WireTest, AnXmlReplyStoresItsRecordsOnlyOnSuccess) {
    // The shared tail of both replies; each parse below adds the opening tag and its own result
    // code in front.
    const std::string rest = R"(<ResponseTime>2030-1-2T3:4:5</ResponseTime><Exception/>
        <AccountObjects><Row xsi:type="account_user_post"><ID>4</ID></Row></AccountObjects>
        <ResultDictionary><b>2</b><empty/><a>1</a></ResultDictionary></Reply>)";
    const auto& posts = AccountService::getInstance()->account_user_post;

    // The refusal has to be parsed first, while the store is still empty. It sets the clock and
    // fills the dictionary, sorted by key and without the empty element, but adds no record. The
    // same tail with code 0 then stores post 4.
    const auto refusal = parseXml("<Reply><ResultCode> 12</ResultCode>" + rest);
    EXPECT_EQ(refusal.result, 12);
    EXPECT_THAT(refusal.resultDictionary, ElementsAre(Pair("a", "1"), Pair("b", "2")));
    EXPECT_EQ(serverTime(), "2030-1-2T3:4:5");
    EXPECT_TRUE(posts.empty());

    EXPECT_EQ(parseXml("<Reply><ResultCode>0</ResultCode>" + rest).result, ResultCode::kSuccess);
    EXPECT_TRUE(posts.contains(4));
}

TEST_F(WireTest, AnXmlReplyWithoutACodeIsUnreadable) {
    // No text, no markup, no code, an empty code and a code that is not a number all end the same
    // way.
    for (const char* text : {"", "plain", "<R/>", "<R><ResultCode/></R>", "<R><ResultCode>OK</ResultCode></R>"}) {
        EXPECT_EQ(parseXml(text).result, ResultCode::kUnreadableReply) << text;
    }
}

TEST_F(WireTest, FindsTheRowsOfADataSet) {
    tinyxml2::XMLDocument document;
    NetworkCallbackParameter reply;
    document.Parse("<DataSet/>");
    EXPECT_EQ(getNewDataSet(document, reply), nullptr);
    EXPECT_EQ(reply.result, ResultCode::kNoDataSet);

    // Both lookups use the same reply object, so a successful one has to replace the code that the
    // failed one left.
    document.Parse("<DataSet><diffgr:diffgram><NewDataSet><N>3</N></NewDataSet></diffgr:diffgram></DataSet>");
    EXPECT_EQ(getInt(getNewDataSet(document, reply), "N"), 3);
    EXPECT_EQ(reply.result, ResultCode::kSuccess);
}

}  // namespace
