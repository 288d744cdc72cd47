#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite file, for one thread at a time. Every failure is a `DatabaseError`.
///
/// Statements are taken as C strings to keep them literals: values travel only as bound parameters.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    /// One row of a result; a column can be read as either type.
    struct Row {
        std::vector<std::string> columns;

        const std::string& text(int column) const { return columns[column]; }
        std::int64_t number(int column) const;
    };

    /// Undoes its changes unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void commit();

    private:
        Database& database_;
    };

    /// Opens or creates the file, and runs the statements of the schema.
    Database(const std::filesystem::path& path, const char* schema);

    /// Runs one statement, with its "?" marks bound in order.
    std::vector<Row> run(const char* sql, std::initializer_list<Parameter> parameters = {});

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void check(int status) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace server
