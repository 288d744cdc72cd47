/*
 * Stores log entries that the game sends, as rows of the `logs` table. Both calls turn their form
 * into one text and a kind, and end in the same helper, which cuts the text, inserts it and trims
 * the table.
 */
#include <string>
#include <string_view>

#include "server/functions.h"

namespace server {
namespace {

// Nobody reads the logs but a curious developer, so they must not fill the player's disk.
constexpr std::int64_t kMaxLogEntries = 500;
constexpr std::size_t kMaxEntryBytes = 16 * 1024;

Reply storeLog(const Call& call, std::string_view kind, std::string_view entry) {
    call.database.run("INSERT INTO logs (user, kind, entry) VALUES (?, ?, ?)",
                      {call.userID, kind, entry.substr(0, kMaxEntryBytes)});
    // Must directly follow the insert, whose row ID it counts back from: after row 750, rows up to
    // 250 go. The limit is shared by all players and kinds.
    call.database.run("DELETE FROM logs WHERE id <= last_insert_rowid() - ?", {kMaxLogEntries});
    return {};
}

}  // namespace

Reply sendClientLog(const Call& call) {
    return storeLog(call, "action", call.form.json("log"));
}

Reply sendMoneyLog(const Call& call) {
    const Form& form = call.form;
    const std::string amount = std::to_string(form.number("moneyValue"));
    const std::string entry = amount + " " + form.text("moneyType") + " " + form.text("type");
    return storeLog(call, form.number("isUse") != 0 ? "spend" : "gain", entry);
}

}  // namespace server
