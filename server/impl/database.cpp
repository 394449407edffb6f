/*
 * Keeps the backend's state in an SQLite file and hands query results out as rows of text. Open
 * returns SQLite's result code instead of throwing, so that the constructor can set a damaged file
 * aside or try again with exclusive locking. Later statements go through Run, which prepares,
 * binds, steps and copies out the rows, while Check turns a failure into an exception. A
 * Transaction uses the same connection, so whatever runs during its life belongs to it.
 */
#include "server/impl/database.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace kelmora::server {
namespace {

// With a write-ahead log at this level a commit survives the end of the process without waiting for the disk.
constexpr const char* Schema = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_mode = WAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, device_id TEXT UNIQUE, screen_name TEXT NOT NULL, avatar TEXT NOT NULL,
        email TEXT NOT NULL DEFAULT '', edited_at INTEGER NOT NULL DEFAULT 0, joined_at INTEGER NOT NULL,
        seed INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS progressions (player_id TEXT PRIMARY KEY, snapshot TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS travel_points (
        player_id TEXT, day INTEGER, points INTEGER NOT NULL, PRIMARY KEY (player_id, day)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS dealt_quizzes (
        player_id TEXT, category INTEGER, quiz_id TEXT, PRIMARY KEY (player_id, category, quiz_id)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS quiz_results (
        id INTEGER PRIMARY KEY, player_id TEXT NOT NULL, quiz_id TEXT NOT NULL, is_correct INTEGER NOT NULL,
        result INTEGER NOT NULL, submitted_answer INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY, event TEXT NOT NULL);
    COMMIT;
)";

int Bind(sqlite3_stmt* statement, int place, std::int64_t number) {
    return sqlite3_bind_int64(statement, place, number);
}

int Bind(sqlite3_stmt* statement, int place, std::string_view text) {
    // A null pointer would bind NULL, which the NOT NULL columns refuse, so an empty view is bound
    // as "". The null destructor tells SQLite not to copy the text: its bytes must outlive the
    // statement.
    return sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

Row ReadRow(sqlite3_stmt* statement) {
    std::vector<std::string> columns;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Fetched before the length, since fetching may convert the value: the integer 42 becomes
        // "42" with length 2. NULL gives a null pointer and length 0.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return Row(std::move(columns));
}

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    int result = Open(file);
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        _connection.reset();
        // The connection is closed by now. A file state.db becomes state.db.damaged, replacing an
        // earlier one of that name, and Open starts afresh.
        std::filesystem::rename(file, file.string() + ".damaged");
        result = Open(file);
    }
    if (result == SQLITE_IOERR || result == SQLITE_FULL) {
        // On a full disk the write-ahead log's shared index can't be given its room. A connection that keeps the file
        // to itself holds that index in memory instead: it reads as usual, and only the writes that need room fail.
        _connection.reset();
        result = Open(file, Locking::Exclusive);
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("Can't open {}: {}", file.string(), sqlite3_errstr(result)));
    }
}

int Database::Open(const std::filesystem::path& file, Locking locking) {
    sqlite3* connection = nullptr;
    int result = sqlite3_open(file.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails, and that one must be closed too,
    // so it is owned before the result is looked at.
    _connection.reset(connection);
    if (result == SQLITE_OK && locking == Locking::Exclusive) {
        // Must precede the schema: SQLite keeps the log's index in memory only if the mode is
        // exclusive before the log is first used.
        result = sqlite3_exec(connection, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    return result == SQLITE_OK ? sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr) : result;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(fmt::format("Database error: {}", sqlite3_errmsg(_connection.get())));
    }
}

std::vector<Row> Database::Run(const char* statement, Values values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    // SQLite counts placeholders from 1. One left without a value reads as NULL; a value too many
    // fails in Check.
    int place = 1;
    for (const auto& value : values) {
        Check(std::visit([&](auto plain) { return Bind(prepared, place++, plain); }, value));
    }

    std::vector<Row> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        rows.push_back(ReadRow(prepared));
    }
    Check(result);
    return rows;
}

std::vector<std::string> Database::Texts(const char* statement, Values values) {
    std::vector<std::string> texts;
    for (const Row& row : Run(statement, values)) {
        texts.push_back(row.Text(0));
    }
    return texts;
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    // SQLite doesn't nest transactions, so this throws while another is open on the connection.
    _database.Run("BEGIN");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    // Autocommit is off only while a transaction is open. After a commit, or when SQLite has
    // rolled back by itself on an error, there is nothing left to undo. A destructor shouldn't
    // throw, so the rollback bypasses Run.
    if (!sqlite3_get_autocommit(connection)) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
}

} // namespace kelmora::server
