/*
 * Checks how rows in JSON or XML become typed records, how those reach the account tables, and how
 * much of a malformed reply is described. The store helper parses a text and hands its rows to the
 * network component, which fills the AccountService tables that the tests read directly or through
 * AccountServiceManager. Log lines go to a list in the fixture, and some tests also redirect
 * std::cout, so that output can be compared exactly.
 */
#include <gmock/gmock.h>
#include <tinyxml2.h>

#include <cstring>
#include <iostream>
#include <sstream>

#include "account/account_service.h"
#include "account/account_service_manager.h"
#include "account/network_component.h"
#include "account/records.h"
#include "engine/log.h"

namespace {

class RecordsTest : public testing::Test {
protected:
    RecordsTest() {
        engine::setLogSink([this](std::string_view, std::string_view text) { logLines.emplace_back(text); });
    }

    void TearDown() override {
        destroyAllSingletons();
        // The sink holds a pointer to this fixture, so it has to be detached before the fixture
        // and its list are destroyed.
        engine::setLogSink({});
    }

    // Gives false if a row could not be stored, even though the good rows around it were.
    static bool store(const char* rows) {
        return TslNetworkEssentialComponent().parseObjectsWithJson(Json::parse(rows));
    }

    // Bound when the fixture is built and valid until TearDown destroys the singletons.
    AccountService& tables = *AccountService::getInstance();
    std::vector<std::string> logLines;
};

TEST_F(RecordsTest, BothFormsFillTheSameFields) {
    // 5000000000 does not fit in 32 bits, so the ID has to be read as a 64-bit number in both
    // forms.
    Soap::account_user_post fromJson;
    fromJson.parse(Json::parse(R"({"ID": 5000000000, "AssetValue": 10, "DescKr": "Hi", "ExpireUse": true,
                                   "ExpireEnd": "2030-1-2T3:4:5"})"));
    tinyxml2::XMLDocument document;
    // The XML form has its own edge cases: a space before 10 is skipped, an empty element reads as
    // 0, and True with a capital does not count as true. The JSON form leaves GiftShown and
    // UserAccountID out, and they stay at the same defaults.
    document.Parse(R"(<Row><ID>5000000000</ID><AssetValue> 10</AssetValue><DescKr>Hi</DescKr><ExpireUse>true</ExpireUse>
                      <ExpireEnd>2030-1-2T3:4:5</ExpireEnd><GiftShown>True</GiftShown><UserAccountID/></Row>)");
    Soap::account_user_post fromXml;
    fromXml.parse(document.RootElement());

    for (const auto& post : {fromJson, fromXml}) {
        EXPECT_EQ(post.ID, 5000000000);
        EXPECT_EQ(post.UserAccountID, 0);
        EXPECT_EQ(post.AssetValue, 10);
        EXPECT_EQ(post.DescKr, "Hi");
        EXPECT_TRUE(post.ExpireUse);
        EXPECT_FALSE(post.GiftShown);
        EXPECT_EQ(post.ExpireEnd.toString(), "2030-1-2T3:4:5");
    }
}

TEST_F(RecordsTest, AMemberOfAnotherKindReadsAsNothing) {
    // No value is converted to fit: 10.0 is refused although it is whole, and 5000000000 reads as
    // 0 rather than being cut to 32 bits.
    for (const std::string value : {"10.0", "\"10\"", "5000000000", "null", "[10]"}) {
        Soap::account_user_post post;
        post.parse(Json::parse(R"({"GiftShown": 1, "DescKr": 1, "AssetValue": )" + value + "}"));
        EXPECT_EQ(post.AssetValue, 0) << value;
        EXPECT_FALSE(post.GiftShown);
        EXPECT_EQ(post.DescKr, "");
    }
}

TEST_F(RecordsTest, ABadRowDoesNotStopTheOthersAndALaterRowReplacesAnEarlier) {
    EXPECT_FALSE(store(R"([{"ClassType": "account_user_post", "ID": 1, "DescKr": "old"},
                           {"ClassType": "Account_User_Post", "ID": 2},
                           {"ClassType": "account_user_post", "ID": 4294967297},
                           {"ClassType": "account_constant_double", "ID": 1, "Value": 2},
                           {"ClassType": "account_user_post", "ID": 1}])"));
    // The two are the IDs 1 and 4294967297. The second is 2^32 + 1, so a key cut to 32 bits would
    // fall onto ID 1. The row whose class name differs in case is the bad one.
    EXPECT_EQ(AccountServiceManager::getInstance()->getAccountUserPostSize(), 2);
    // The last row has no DescKr, so an empty text shows that it replaced the first row whole
    // instead of being merged into it.
    EXPECT_EQ(tables.account_user_post.at(1).DescKr, "");

    AccountServiceManager::getInstance()->clearAccountUserPost();
    EXPECT_TRUE(tables.account_user_post.empty());
    EXPECT_EQ(tables.account_constant_double.at(1).Value, 2.0);
}

TEST_F(RecordsTest, TheSaveIsThePlayersOwnWithTheLowestId) {
    // ID 1 is the lowest of all but belongs to user 8. Of the rows of user 7, ID 3 wins over ID 9
    // although it comes later in the reply.
    EXPECT_TRUE(store(R"([{"ClassType": "account_user_save", "ID": 9, "UserAccountID": 7, "SaveData": "later"},
                          {"ClassType": "account_user_save", "ID": 3, "UserAccountID": 7, "SaveData": "mine"},
                          {"ClassType": "account_user_save", "ID": 1, "UserAccountID": 8, "SaveData": "theirs"}])"));
    AccountServiceManager& account = *AccountServiceManager::getInstance();
    account.setUserID(7);
    EXPECT_EQ(account.getAccountUserSaveData(), "mine");
    EXPECT_EQ(account.getAccountUserSaveDataModify(), "");
    EXPECT_THAT(logLines,
                testing::ElementsAre("getAccountUserSaveData start", "getAccountUserSaveData find!!", "mine",
                                     "getAccountUserSaveDataModify start", "getAccountUserSaveDataModify find error!"));
}

// A reply of a few kilobytes can hold a million rows without a class, and two lines for each would push every line
// before them out of the log.
TEST_F(RecordsTest, OnlyTheFirstRowsWithoutAClassAreDescribed) {
    // The bare 5 is no object. It is neither described nor counted among the rows without a class,
    // or the last line would say 4 more instead of 3.
    std::string rows = R"([{"ClassType": "account_user_post", "ID": 1}, 5)";
    for (std::size_t row = 0; row < Soap::kDescribedRowsWithoutClass + 3; ++row) rows += R"(, {"ClassType": 7})";
    std::ostringstream described;
    std::streambuf* const usual = std::cout.rdbuf(described.rdbuf());
    const bool allStored = store((rows + "]").c_str());
    // Put back before the local stream is destroyed, as std::cout would otherwise go on writing
    // into a dead buffer.
    std::cout.rdbuf(usual);

    EXPECT_FALSE(allStored);
    EXPECT_EQ(tables.account_user_post.size(), 1);
    std::string expected;
    for (std::size_t row = 0; row < Soap::kDescribedRowsWithoutClass; ++row) {
        expected += "value type: Object\nbundle size: 1\nType of member ClassType is Number value:7\n";
    }
    EXPECT_EQ(described.str(), expected + "3 more rows without a class\n");
}

// A member of megabytes in each of those rows, or a million members, would push the run out of the log all the same.
TEST_F(RecordsTest, OnlyTheStartOfALongMemberAndTheFirstMembersAreDescribed) {
    const std::string longest(Soap::kDescribedTextBytes, 'n');
    const std::string cutName = longest + std::string(engine::kCutMark);
    // The first name is one byte over the bound and its value a mebibyte long, so both are cut.
    // The second member is exactly at the bound and must come out whole, without the mark.
    Json::Object members{{longest + "x", std::string(1 << 20, 'v')}, {longest, longest}};
    while (members.size() < Soap::kDescribedMembers + 3) members.emplace_back("m", 1);
    std::ostringstream dump;
    Soap::printJsonObject(Json::object(members), dump);

    const std::string cutValue = std::string(Soap::kDescribedTextBytes, 'v') + std::string(engine::kCutMark);
    std::string expected = "value type: Object\nbundle size: " + std::to_string(members.size()) + "\n";
    expected += "Type of member " + cutName + " is String value:" + cutValue + "\n";
    expected += "Type of member " + longest + " is String value:" + longest + "\n";
    // Starts at 2 because the two long members count towards the bound as well.
    for (std::size_t member = 2; member < Soap::kDescribedMembers; ++member) {
        expected += "Type of member m is Number value:1\n";
    }
    EXPECT_EQ(dump.str(), expected + "3 more members\n");
}

/// A character of two, three or four bytes whose first byte lies that many bytes before the cut: it is kept when it
/// ends there, and goes whole when the cut would split it.
struct Straddle {
    const char* character;
    std::size_t firstByteBeforeCut;
};

// For each character the distances run from 1 up to its length in bytes. Only the last of them
// lets it fit: the three bytes of € are split at 1 and 2 and kept at 3.
constexpr Straddle kStraddles[] = {
    {"é", 1}, {"é", 2}, {"€", 1}, {"€", 2}, {"€", 3}, {"🐕", 1}, {"🐕", 2}, {"🐕", 3}, {"🐕", 4},
};

// A cut within a character would leave the log a byte that no reader can show.
TEST_F(RecordsTest, ALongMemberIsCutBetweenCharacters) {
    const std::string bound = std::string(engine::kCutMark) + " is String value:";
    for (const auto& [character, before] : kStraddles) {
        SCOPED_TRACE(testing::Message() << character << " " << before << " bytes before the cut");
        const std::string head(Soap::kDescribedTextBytes - before, 'n');
        const bool fits = before == std::strlen(character);
        // The closing x keeps the text longer than the bound even when the character fits, so a
        // cut is made in every case.
        const std::string text = head + character + "x";
        const std::string shown = fits ? head + character : head;
        std::ostringstream dump;
        Soap::printJsonObject(Json::object({{text, text}}), dump);
        EXPECT_EQ(dump.str(), "value type: Object\nbundle size: 1\nType of member " + shown + bound + shown +
                                  std::string(engine::kCutMark) + "\n");
    }
}

TEST_F(RecordsTest, OneMemberOrRowPastTheBoundIsCountedAsOne) {
    Json::Object members;
    while (members.size() < Soap::kDescribedMembers + 1) members.emplace_back("m", 1);
    std::ostringstream dump;
    Soap::printJsonObject(Json::object(members), dump);
    EXPECT_THAT(dump.str(), testing::EndsWith("Number value:1\n1 more member\n"));

    // One row here and the bound's number in the loop make exactly one too many, which must be
    // worded in the singular.
    std::string rows = "[{}";
    for (std::size_t row = 0; row < Soap::kDescribedRowsWithoutClass; ++row) rows += ", {}";
    std::ostringstream described;
    std::streambuf* const usual = std::cout.rdbuf(described.rdbuf());
    store((rows + "]").c_str());
    std::cout.rdbuf(usual);
    EXPECT_THAT(described.str(), testing::EndsWith("bundle size: 0\n1 more row without a class\n"));
}

TEST_F(RecordsTest, TheDumpMasksSecrets) {
    std::ostringstream dump;
    Soap::printJsonObject(Json::parse(R"({"Name": "Pip", "Level": 2, "UserSession": "secret", "Hide": false})"), dump);
    // A masked member is still listed with its name and type, and a boolean shows its value as its
    // type, with nothing after it.
    EXPECT_EQ(dump.str(),
              "value type: Object\n"
              "bundle size: 4\n"
              "Type of member Name is String value:Pip\n"
              "Type of member Level is Number value:2\n"
              "Type of member UserSession is String value:***\n"
              "Type of member Hide is False\n");
}

}  // namespace
