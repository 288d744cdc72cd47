/*
 * Wraps one SQLite connection so that a failed open, bind or step becomes an exception that names
 * the database. run prepares a statement, binds its values and copies all rows out before the
 * statement is finalized, so results do not depend on it. A Transaction begins in its constructor,
 * and its destructor rolls back whatever has not been ended by then.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

namespace server {
namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kBusyTimeoutMilliseconds = 2000;

// SQLite counts parameters from 1. SQLITE_STATIC makes it keep the pointer without a copy, so the
// text has to outlive the statement; run sees to that by finalizing before it returns.
int bindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const std::string_view text = std::get<std::string_view>(parameter);
    // SQLite takes a null pointer for NULL, not for an empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

/// SQLite opens the file and its companions as it finds them, and the open of a named pipe as a journal would wait
/// for a writer for ever: anything but a regular file there is refused first.
void checkFilesAreRegular(const std::filesystem::path& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::filesystem::path file = path.string() + suffix;
        std::error_code ignored;
        // A missing file passes, as SQLite creates it. Links are followed, so one to a regular
        // file passes too.
        const std::filesystem::file_status status = std::filesystem::status(file, ignored);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            throw DatabaseError("cannot use the server's database " + path.string() + ": " + file.filename().string() +
                                " is not a regular file");
        }
    }
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // An integer comes out as its decimal text, 42 as "42", which Row::number reads back. The
        // length is asked for after this call, because the conversion can change it. NULL gives no
        // bytes and becomes an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.columns.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

std::int64_t Database::Row::number(int column) const {
    return std::strtoll(text(column).c_str(), nullptr, 10);
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock now, so that a wait for another writer falls here and not
    // halfway through the changes.
    database_.run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only inside a transaction. It is on again after a commit, or when SQLite
    // has rolled back by itself after an error, and then nothing is left to undo.
    const bool isStillOpen = !sqlite3_get_autocommit(connection);
    if (isStillOpen) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    database_.run("COMMIT");
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& path, const char* schema) : path_(path) {
    checkFilesAreRegular(path);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // A failed open usually hands out a connection too, which must be closed, so it gets its owner
    // before the status is checked.
    connection_.reset(connection);
    check(status);
    check(sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds));
    check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    // From here on a failing bind or step finalizes the statement as well.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        check(bindParameter(statement, ++index, parameter));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(readRow(statement));
    }
    check(status);
    return rows;
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw DatabaseError("cannot use the server's database " + path_.string() + ": " + sqlite3_errstr(status));
    }
}

}  // namespace server
