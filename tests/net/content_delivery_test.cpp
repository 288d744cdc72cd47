/*
 * Checks that content files are downloaded, resumed, replaced or refused correctly, and that the
 * game finds its servers first. The fixture is the delegate of both singletons and records what
 * they report, while a scripted server plays the other end and logs the requests. A test sets up
 * the server and the local file, starts the delivery, lets the link settle, and then compares the
 * file with the events. In full use, the chosen server's version file supplies the download list.
 */
#include <gmock/gmock.h>

#include "core/settings.h"
#include "net/content_delivery.h"
#include "net/network_manager.h"
#include "support/scripted_server_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The letter changes after 200 characters, where the partial files of the tests end, so a piece
// that is repeated or put in the wrong place changes the content and not just the length.
const std::string kPack = std::string(200, 'a') + std::string(300, 'b');

class ContentDeliveryTest : public ScriptedServerTest,
                            public ContentDeliveryControllerDelegate,
                            public NetworkLocationDelegate {
protected:
    ContentDeliveryTest() {
        delivery.setDelegate(this);
        network.setDelegate(this);
    }

    void deliver(const std::string& name) {
        delivery.addDownloadList(server.url() + name);
        delivery.startContentDelivery();
        link.settle();
    }

    std::vector<std::string> transfers() const {
        std::vector<std::string> lines;
        // Method and range are joined without a space, so a resumed download reads as
        // GETbytes=200- and a full one as GET.
        for (const auto& request : server.requests()) lines.push_back(request.method + request.range);
        return lines;
    }

    ContentDeliveryController& delivery = *ContentDeliveryController::getInstance();
    NetworkManager& network = *NetworkManager::getInstance();
    std::vector<std::string> events;
    std::vector<Result> locationResults;
    std::pair<int, int> progress;

private:
    void onContentReady(const ContentData& content) override {
        // The server's address is cut off, which leaves the file's name for the comparison.
        events.push_back(content.url.substr(server.url().size()));
    }
    void onContentDeliveryComplete() override { events.push_back("complete"); }
    void onDownloadStart(int, int) override {}
    void onDownloadProgress(int received, int total) override { progress = {received, total}; }
    void onLocationResult(Result result) override { locationResults.push_back(result); }
};

TEST_F(ContentDeliveryTest, ResumesAPartialFile) {
    server.serve("/pack.zip", {.body = kPack});
    dirs.putWritable("pack.zip", kPack.substr(0, 200));
    // An empty address must not disturb the entry that follows it.
    delivery.addDownloadList("");
    deliver("pack.zip");

    // The first check learns the length, 500. With 200 bytes at hand the download asks for the
    // rest, and a second check confirms the finished file.
    EXPECT_THAT(transfers(), ElementsAre("HEAD", "GETbytes=200-", "HEAD"));
    EXPECT_EQ(dirs.readWritable("pack.zip"), kPack);
    // Progress includes the bytes that were already there, so it ends at 500 and not at 300.
    EXPECT_EQ(progress, std::pair(500, 500));
    EXPECT_THAT(events, ElementsAre("pack.zip", "complete"));
}

TEST_F(ContentDeliveryTest, ReplacesALongerFileByTheLengthBehindARedirect) {
    // The redirect's own body is as long as the local file, 700. Taking that length for the pack's
    // would let the old file pass as complete.
    server.serve("/pack.zip", {.status = 302, .body = std::string(700, 'r'), .location = "/moved"});
    server.serve("/moved", {.body = kPack});
    dirs.putWritable("pack.zip", std::string(700, 'x'));
    deliver("pack.zip");

    EXPECT_EQ(dirs.readWritable("pack.zip"), kPack);
    EXPECT_THAT(events, ElementsAre("pack.zip", "complete"));
}

TEST_F(ContentDeliveryTest, GivesUpOnAnErrorPageWithoutKeepingIt) {
    server.queue({.body = kPack});  // the first check passes; from then on the server answers 404
    deliver("pack.zip");

    // The download meets a 404, and the check is then made three more times before the delivery
    // gives up.
    EXPECT_THAT(transfers(), ElementsAre("HEAD", "GET", "HEAD", "HEAD", "HEAD"));
    EXPECT_FALSE(std::filesystem::exists(dirs.writable() / "pack.zip"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ContentDeliveryTest, KeepsNothingOfABrokenDownload) {
    server.serve("/pack.zip", {.body = kPack, .cutOff = true});
    dirs.putWritable("pack.zip", kPack.substr(0, 200));
    deliver("pack.zip");

    // What arrived before the break is not appended, so the file still holds exactly its first 200
    // bytes.
    EXPECT_EQ(dirs.readWritable("pack.zip"), kPack.substr(0, 200));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ContentDeliveryTest, RefusesNamesThatWouldHarmThePlayersFiles) {
    // The last part of the address becomes a file name in the writable directory. These names
    // would land on the directory itself or on files that the game keeps there.
    for (const std::string name :
         {"", ".", "..", "dog.sav.new", "_dog.sav", "instantuniquekey.txt", "server.db-wal", "screenshot.png"}) {
        EXPECT_FALSE(delivery.addDownloadList("http://content/" + name)) << name;
    }
}

TEST_F(ContentDeliveryTest, FindsTheServersAndThenTheirFiles) {
    Settings changed = settings();
    changed.serverUrl = server.url();
    setSettings(changed);
    const std::string versions = server.url() + "versions";
    // The server's address ends in a slash and the path joined to it begins with one, hence the
    // two here.
    server.serve("//cdn/cds.json",
                 {.body = R"([{"Name": "b", "GameServer": "B", "ContentServer": ")" + versions + R"("},
                                                {"Name": "a"}])"});
    network.initializeLocation();
    link.settle();

    // The number among the addresses is no text and has to be passed over.
    const std::string files = R"(, "Urls": [5, ")" + server.url() + R"(pack.zip"]})";
    for (const std::string& list :
         {std::string("<html>"), R"({"Version": 1007)" + files, R"({"Version": 1006)" + files}) {
        // A queued reply serves one request, so each selection reads its own version file:
        // unreadable, too new, and fitting. The first expected result, ChooseServer, comes from
        // the server list before the loop.
        server.queue({.body = list});
        network.serverSelect(network.getServerLocations().at("b"));
        link.settle();
    }
    EXPECT_THAT(locationResults,
                ElementsAre(Result::ChooseServer, Result::Unreadable, Result::UpdateRequired, Result::Ready));
    EXPECT_EQ(network.getGameServer(), "B");

    server.serve("/pack.zip", {.body = kPack});
    // Nothing is added by hand here; the version file has already filled the list.
    delivery.startContentDelivery();
    link.settle();
    EXPECT_THAT(events, ElementsAre("pack.zip", "complete"));
}

}  // namespace
