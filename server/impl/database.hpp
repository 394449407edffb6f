#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace kelmora::server {

/// One row of a query's result. NULL reads as 0 or as the empty text.
class Row {
public:
    explicit Row(std::vector<std::string> columns) : _columns(std::move(columns)) {}

    const std::string& Text(size_t column) const { return _columns.at(column); }
    std::int64_t Number(size_t column) const { return Text(column).empty() ? 0 : std::stoll(Text(column)); }

private:
    std::vector<std::string> _columns;
};

/// The backend's state in one SQLite file. For one thread at a time; failures throw std::runtime_error.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// Makes the file and its tables when missing. A damaged file is moved aside, so that the game still starts. On a
    /// full disk a file that has its tables opens all the same, and then only writes fail.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `values` in place of its question marks.
    std::vector<Row> Run(const char* statement, Values values = {});
    /// The first column of each row.
    std::vector<std::string> Texts(const char* statement, Values values = {});

    /// Undoes all that was run during its life, unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& _database;
    };

private:
    /// Whether other connections may use the file meanwhile.
    enum class Locking { Shared, Exclusive };

    int Open(const std::filesystem::path& file, Locking locking = Locking::Shared);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace kelmora::server
