// Many players saving at once against a running server: every save that the server acknowledged must be the one that
// it keeps, and no connection may be reset. Each request is a connection of its own, as the game's are.

#include <cerrno>
#include <chrono>
#include <future>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/codecs.h"
#include "core/settings.h"
#include "net/json_form.h"
#include "net/network_result.h"
#include "support/loopback_client.h"

namespace {

constexpr auto kReplyPatience = std::chrono::seconds(30);

// What one player saw. Each thread fills its own and main() adds them up after get(), so no lock
// is needed.
struct Tally {
    int resets = 0;
    int otherFailures = 0;
    int acknowledged = 0;
    bool isLastKept = false;
};

std::string seal(const std::string& form) {
    Bytes cipher;
    Bytes base64;
    xxtea_encrypt(settings().requestKey, form, cipher);
    base64_encode(cipher, base64);
    // Base64 uses '+', '/' and '=', which have meanings of their own in a form body, so it is
    // percent-encoded.
    return "args=" + vell_network::urlencode(asText(base64));
}

// One player's session with the server. logIn() has to succeed before save() and load(), which
// send the key and the ID that it stores.
class Player {
public:
    Player(int port, std::string device) : port_(port), device_(std::move(device)) {}

    /// The reply's JSON, or null when the request failed; a reset is counted as such.
    Json call(const std::string& pairs, const std::string& function, Tally& tally) {
        // `function` carries two pairs in one string: "SaveService&function=LoadUserData" becomes
        // "&service=SaveService&function=LoadUserData".
        const std::string body = seal(pairs + "&service=" + function);
        LoopbackClient client(port_);
        client.send(postHead(body.size()) + body);
        const std::string answer = client.receiveAll(kReplyPatience);
        const std::size_t headEnd = answer.find("\r\n\r\n");
        // Checked before the answer's content, so that a reset after part of a reply still counts
        // as a reset.
        if (client.error() == ECONNRESET) {
            ++tally.resets;
        } else if (client.error() != 0 || !answer.starts_with("HTTP/1.1 200") || headEnd == std::string::npos) {
            ++tally.otherFailures;
        } else {
            // The 4 skips the blank line "\r\n\r\n" that ends the head; only the body is decoded.
            return vell_network::responseToJson({.data = toBytes(answer.substr(headEnd + 4))});
        }
        return {};
    }

    // Asks for a session, creates the account with that session's key if there is none yet, then
    // asks again, since the key and ID to keep come from the last reply. If a step fails, that
    // reply holds no user ID and the result is false.
    bool logIn(Tally& tally) {
        const std::string device = "deviceID=" + device_;
        const Json first = call(device, "AccountService&function=GetUserSession", tally);
        if (first["ResultCode"].asInt() == ResultCode::kNoAccountYet) {
            call("userKey=" + session(first) + "&platformTypeID=1&" + device,
                 "AccountService&function=CreateUserAccount", tally);
        }
        const Json reply = call(device, "AccountService&function=GetUserSession", tally);
        key_ = session(reply);
        id_ = dictionaryValue(reply, "userID");
        return !id_.empty();
    }

    Json save(const std::string& data, Tally& tally) {
        // `data` goes in unescaped, so it must not contain '&', which would start a new pair. The
        // texts from play() hold only a device name, a number and JSON punctuation.
        return call(identity() + "&data=" + data, "SaveService&function=SaveUserData", tally);
    }

    std::string load(Tally& tally) {
        const Json reply = call(identity(), "SaveService&function=LoadUserData", tally);
        // Gives an empty text when the reply has no save, which never equals a text that play()
        // sent.
        return reply["AccountObjects"][0]["SaveData"].asString("");
    }

private:
    // The dictionary arrives as a list of Item1 and Item2 pairs. The first match wins, and a
    // missing name gives an empty text.
    static std::string dictionaryValue(const Json& reply, std::string_view name) {
        for (const Json& pair : reply["ResultDictionary"].elements()) {
            if (pair["Item1"].asString("") == name) return pair["Item2"].asString("");
        }
        return "";
    }
    static std::string session(const Json& reply) { return dictionaryValue(reply, "userSession"); }
    std::string identity() const { return "userKey=" + key_ + "&userID=" + id_; }

    int port_;
    std::string device_;
    std::string key_;
    std::string id_;
};

Tally play(int port, const std::string& device, int requests) {
    Tally tally;
    Player player(port, device);
    if (!player.logIn(tally)) {
        ++tally.otherFailures;  // the server keeps the keys of only so many new devices at once
        return tally;
    }
    std::string lastAcknowledged;
    for (int request = 0; request < requests; ++request) {
        // Device "load7_0" sends {"load7_0":3} as its fourth save. The number tells an older save
        // from the last one, and the name tells one player's save from another's.
        const std::string data = R"({")" + device + R"(":)" + std::to_string(request) + "}";
        const Json reply = player.save(data, tally);
        // The default of -1 keeps a reply without a result code from passing as a success.
        if (reply.isObject() && reply["ResultCode"].asInt(-1) == ResultCode::kSuccess) {
            ++tally.acknowledged;
            lastAcknowledged = data;
        }
    }
    // With no save acknowledged this is false and nothing is loaded. Otherwise the text must come
    // back exactly as sent.
    tally.isLastKept = !lastAcknowledged.empty() && player.load(tally) == lastAcknowledged;
    return tally;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: tessel-server-load PORT CLIENTS REQUESTS\n"
                     "Each client logs in as a new player and saves REQUESTS times, all clients at once.\n";
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int clients = std::atoi(argv[2]);
    const int requests = std::atoi(argv[3]);
    // The clock's count goes into the device names, so that a second run against the same server
    // starts with new players again.
    const std::string run = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<Tally>> players;
    for (int client = 0; client < clients; ++client) {
        players.push_back(
            std::async(std::launch::async, play, port, "load" + run + "_" + std::to_string(client), requests));
    }
    Tally total;
    int kept = 0;
    for (auto& player : players) {
        // Waits for this player and rethrows an exception from its thread.
        const Tally tally = player.get();
        total.resets += tally.resets;
        total.otherFailures += tally.otherFailures;
        total.acknowledged += tally.acknowledged;
        kept += tally.isLastKept;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    std::cout << "resets " << total.resets << ", other failures " << total.otherFailures << ", saves acknowledged "
              << total.acknowledged << " of " << clients * requests << ", players whose last acknowledged save is kept "
              << kept << " of " << clients << ", " << wall.count() << " s\n";
    // A save that the server answers with another result code lowers only the acknowledged count;
    // it does not by itself change the exit status.
    return total.resets == 0 && total.otherFailures == 0 && kept == clients ? 0 : 1;
}
