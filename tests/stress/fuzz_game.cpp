/*
 * Plays the game on damaged saves and against a server that damages its replies. For saves,
 * damaged copies of a starting player's records are laid beside the sound ones, and the game is
 * then driven offline through three modes. For replies, the save stays sound and a wrapped service
 * spoils the answers on their way out. The case's one Mutator decides the damage and the game's
 * seed, so a case follows from its seed.
 */
#include <httplib.h>

#include "account/flows.h"
#include "core/codecs.h"
#include "core/settings.h"
#include "drive/monkey.h"
#include "fuzz.h"
#include "save/integration_save_data.h"
#include "save/save_sync.h"
#include "scenes/main_state.h"
#include "server/envelope.h"
#include "server/local_server.h"
#include "support/starting_saves.h"
#include "support/temp_game_dirs.h"
#include "ui/ui_manager.h"

namespace {

constexpr char kNow[] = "2030-01-02T03:04:05";
constexpr const char* kPlayers[] = {"veteran", "skilled", "hotel_crowded", "unique_dog_out", "quest_nearly_done"};
constexpr int kArrivalSeconds = 4;
constexpr int kLoadsPerRecord = 20;
constexpr int kMovesPerMode = 15;
constexpr int kReplyRounds = 25;

drive::Options optionsFor(const TempGameDirs& dirs, Mutator& mutator) {
    drive::Options options;
    options.dataDirectory = dirs.writable();
    options.seed = mutator.roll(1000);
    options.now = kNow;
    return options;
}

// A text that parse() refuses skips load(), but save() runs either way, so that writing also meets
// whatever the damaged values left in the game.
void loadAndSave(SaveDataType type, const std::string& text) {
    const auto record = createSaveByType(type);
    if (record->parse(text)) record->load();
    record->save();
}

/// Answers a damaged file for each record of the player in memory, after trying many more on the reader.
std::map<std::string, Bytes> damageRecords(Mutator& mutator) {
    std::map<std::string, Bytes> files;
    for (const SaveDataType type : integrationList) {
        const auto sound = createSaveByType(type);
        // The sound copy is filled before this type's damaged loads, because those change the
        // progress that save() reads.
        sound->save();
        for (int load = 0; load < kLoadsPerRecord; ++load) loadAndSave(type, mutator.damageJson(*sound));
        // The damage is done before the encryption, so the file still decrypts and its faults
        // reach the JSON reader behind the cipher.
        xxtea_encrypt(settings().saveKey, mutator.damageJson(*sound), files[getSaveFileName(type) + ".new"]);
    }
    return files;
}

/// The real service behind a wire that damages most replies.
class DamagingServer {
public:
    DamagingServer(const std::filesystem::path& database, Mutator& mutator) : mutator_(mutator), service_(database) {}

    std::string url() const { return endpoint_.url(); }

private:
    void addRoute(httplib::Server& http) {
        http.Post(".*", [this](const auto&, auto& response, const httplib::ContentReader& reader) {
            std::string body;
            reader([&](const char* bytes, std::size_t count) { return !body.append(bytes, count).empty(); });
            response.set_content(answer(body), "application/octet-stream");
        });
    }

    std::string answer(const std::string& body) {
        // The HTTP server answers on several threads, while the generator in the mutator and the
        // service are shared by all requests.
        const std::scoped_lock lock(oneAtATime_);
        const Json reply = service_.answer(server::openRequest(body, keys_.requestKey).value_or("")).toJson(kNow);
        const std::string text = mutator_.roll(4) == 0 ? reply.toString() : mutator_.damageJson(reply);
        const std::string sealed = server::sealReply(text, keys_.replyKey);
        // One text in four is left sound and nineteen of twenty sealed replies pass as they are,
        // so about 24 in 100 escape both kinds of damage.
        return mutator_.roll(20) == 0 ? mutator_.damageBytes(sealed) : sealed;
    }

    const Settings keys_;
    std::mutex oneAtATime_;
    Mutator& mutator_;
    server::GameService service_;
    // Declared last, so that the service, keys and lock exist before a request can arrive and
    // outlive the endpoint on destruction.
    server::HttpEndpoint endpoint_{0, [this](httplib::Server& http) { addRoute(http); }};
};

void callEveryFlow() {
    AccountFlowManager::login({});
    AccountFlowManager::ShowCouponMenu({});
    CashFlowManager::getTime({});
    PostFlowManager::registerCoupon("POSTHOUND", {});
    PostFlowManager::getUserPostList({});
    PostFlowManager::checkTimePost({});
    saveAll();
}

}  // namespace

void fuzzSaves(Mutator& mutator) {
    const TempGameDirs dirs;
    std::map<std::string, Bytes> files;
    writeStartingSave(mutator.anyOf(kPlayers), dirs.writable(), kNow, [&] { files = damageRecords(mutator); });
    // The damaged files are only collected inside the callback, while the player is in memory, and
    // written once the sound save is complete.
    for (const auto& [name, cipher] : files) dirs.putWritable(name, asText(cipher));

    drive::Options options = optionsFor(dirs, mutator);
    options.offline = true;
    drive::DrivenGame game(options);
    drive::Monkey monkey(game);
    game.wait(kArrivalSeconds);
    for (const MainState mode : {MainState::GamePlay, MainState::Hotel, MainState::Stroll}) {
        setMainStateNext(mode);
        monkey.play(kMovesPerMode);
    }
}

void fuzzReplies(Mutator& mutator) {
    const TempGameDirs dirs;
    writeStartingSave("regular", dirs.writable(), kNow);
    // This roll comes before the server starts. From then on only the server's threads use the
    // mutator, under their lock, so the game's side must not roll again here.
    drive::Options options = optionsFor(dirs, mutator);
    const DamagingServer server(dirs.writable() / server::kDatabaseFileName, mutator);
    options.serverUrl = server.url();

    drive::DrivenGame game(options);
    drive::Monkey monkey(game);
    game.wait(kArrivalSeconds);
    for (int round = 0; round < kReplyRounds; ++round) {
        callEveryFlow();
        game.wait(0.2);
        // Rounds 0, 5, 10, 15 and 20 open the post popup.
        if (round % 5 == 0) uiManager().pushScene("scene_post_popup");
        monkey.play(2);
    }
}
