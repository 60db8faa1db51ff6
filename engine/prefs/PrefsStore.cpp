#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsJournal.h"
#include "engine/prefs/StoreFiles.h"
#include "engine/prefs/StoredType.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Rides out a moment when another connection (a developer's sqlite3 shell, a second copy of
// the game) holds the write lock; the writes wait on the store's own thread, not in a frame.
constexpr int kBusyTimeoutMs = 200;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs ("
                                     "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                                     "WITHOUT ROWID";

// The codes by which SQLite says the file's contents, rather than the file system, are at fault.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

int prepare(sqlite3* db, const char* sql, SqliteStatement& out, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    out.reset(raw);
    return rc;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Runs a statement that answers with one text row, such as a pragma.
int queryText(sqlite3* db, const char* sql, std::string& answer) {
    SqliteStatement statement;
    int rc = prepare(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) answer = columnText(statement.get(), 0);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A table named prefs with other columns is someone else's and cannot be repaired in place; a
// missing one is simply made.
int checkForeignTable(sqlite3* db, bool& foreign) {
    SqliteStatement statement;
    int rc = prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", statement);
    if (rc != SQLITE_OK) return rc;
    std::vector<std::pair<std::string, int>> columns;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        columns.emplace_back(columnText(statement.get(), 0), sqlite3_column_int(statement.get(), 1));
    }
    const std::vector<std::pair<std::string, int>> ours{{"key", 1}, {"type", 0}, {"value", 0}};
    foreign = !columns.empty() && columns != ours;
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::optional<PrefsValue> readValue(sqlite3_stmt* statement) {
    const int storage = sqlite3_column_type(statement, 2);
    switch (static_cast<StoredType>(sqlite3_column_int(statement, 1))) {
    case StoredType::Int: {
        const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
        if (storage != SQLITE_INTEGER || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    case StoredType::Float:
        // SQLite stores a NaN as NULL.
        if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (storage != SQLITE_FLOAT) return std::nullopt;
        // Exact: the double was widened from the float written.
        return static_cast<float>(sqlite3_column_double(statement, 2));
    case StoredType::String:
        if (storage != SQLITE_TEXT) return std::nullopt;
        return columnText(statement, 2);
    }
    return std::nullopt;
}

// A file name as the path of a "file:" URI: the characters that URIs give a meaning escaped.
std::string uriPath(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

PrefsStore::PrefsStore(const std::string& path) {
    auto trouble = open(path);
    if (!trouble) {
        persistent_ = true;
        startWriting(path);
        return;
    }
    close();
    if (trouble->damaged) {
        const std::string aside = moveStoreAside(path);
        if (!aside.empty()) {
            Log::error("Prefs: the store ", path, " is damaged (", trouble->reason, "); moved it to ", aside,
                       " and started a fresh store");
            trouble = open(path);
            if (!trouble) {
                persistent_ = true;
                startWriting(path);
                return;
            }
            close();
        }
    }
    if (!trouble->damaged && openReadOnly(path)) {
        for (const PrefsGroup& group : PrefsJournal::read(path)) applyGroup(group, loaded_);
        Log::warning("Prefs: the store ", path, " cannot be written (", trouble->reason,
                     "); playing with the saved progress, but changes are kept in memory and will not be saved");
        return;
    }
    Log::error("Prefs: cannot open the store ", path, " (", trouble->reason,
               "); preferences are kept in memory and last only this session");
}

PrefsStore::~PrefsStore() = default;

std::optional<PrefsStore::OpenProblem> PrefsStore::open(const std::string& path) {
    opening_ = path;
    if (auto why = storeHeaderProblem(path)) return OpenProblem{true, *why};
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return problem(rc);
    // SQLite opens a file it may not write read-only without a word; every write would then fail.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) return OpenProblem{false, "the file is read-only"};
    // Until the store is found sound nothing may be written into it, not even by closing it,
    // so that a damaged one is kept exactly as it was found; hence the checks come first.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    if (auto trouble = check()) return trouble;
    if (auto trouble = prepareWrites(path)) return trouble;
    if (auto trouble = load(path)) return trouble;
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
}

void PrefsStore::startWriting(const std::string& path) {
    auto connection = std::make_unique<PrefsConnection>(std::move(db_), std::move(statements_));
    auto journal = std::make_unique<PrefsJournal>();
    const bool own = journal->lock(path);
    std::vector<PrefsGroup> pending = PrefsJournal::read(path);
    for (const PrefsGroup& group : pending) applyGroup(group, loaded_);
    // A journal another copy of the game keeps is that copy's to save; this one only reads it.
    bool unsaved = false;
    if (own && !pending.empty()) {
        Log::info("Prefs: saving ", pending.size(), " groups of writes a stopped session left in ",
                  PrefsJournal::pathFor(path));
        // Into the store file, synced, before the journal forgets them.
        unsaved = !(connection->commit(pending) && connection->checkpoint());
        journal->start(unsaved ? pending : std::vector<PrefsGroup>());
        journal->sync();
    } else if (own) {
        journal->start({});
    }
    writer_ = std::make_unique<PrefsWriter>(std::move(connection), std::move(journal), unsaved);
}

bool PrefsStore::openReadOnly(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0) return false;
    // Read-only WAL needs its -shm beside the store, which an unwritable folder cannot get;
    // "immutable" reads the file alone, which holds everything once no log is left over.
    const bool logLeft = std::filesystem::file_size(path + "-wal", ec) > 0 && !ec;
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        if (logLeft && std::string_view(mode) == "immutable=1") break;
        close();
        sqlite3* raw = nullptr;
        const std::string uri = "file:" + uriPath(path) + "?" + mode;
        const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        db_.reset(raw);
        if (rc == SQLITE_OK && !check() && !load(path)) return true;
    }
    close();
    return false;
}

std::optional<PrefsStore::OpenProblem> PrefsStore::check() {
    sqlite3* const db = db_.get();
    std::string answer;
    int rc = queryText(db, "PRAGMA quick_check", answer);
    if (rc != SQLITE_OK) return problem(rc);
    if (answer != "ok") {
        std::replace(answer.begin(), answer.end(), '\n', ' ');  // one log line
        return OpenProblem{true, "integrity check: " + answer};
    }
    bool foreign = false;
    if ((rc = checkForeignTable(db, foreign)) != SQLITE_OK) return problem(rc);
    if (foreign) return OpenProblem{true, "its prefs table has other columns"};
    return std::nullopt;
}

std::optional<PrefsStore::OpenProblem> PrefsStore::prepareWrites(const std::string& path) {
    sqlite3* const db = db_.get();
    std::string mode;
    int rc = queryText(db, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return problem(rc);
    if (mode != "wal") Log::warning("Prefs: the store ", path, " runs in journal mode ", mode, " instead of WAL");
    // With WAL, NORMAL commits each write without waiting for the disk: a killed process loses
    // nothing, and a power cut can lose only the last writes, never the file.
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return problem(rc);
    }
    const unsigned kept = SQLITE_PREPARE_PERSISTENT;
    if ((rc = prepare(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", statements_.put,
                      kept)) != SQLITE_OK ||
        (rc = prepare(db, "DELETE FROM prefs WHERE key = ?1", statements_.erase, kept)) != SQLITE_OK ||
        (rc = prepare(db, "DELETE FROM prefs", statements_.eraseAll, kept)) != SQLITE_OK) {
        return problem(rc);
    }
    return std::nullopt;
}

std::optional<PrefsStore::OpenProblem> PrefsStore::load(const std::string& path) {
    SqliteStatement rows;
    int rc = prepare(db_.get(), "SELECT key, type, value FROM prefs", rows);
    if (rc != SQLITE_OK) return problem(rc);
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = columnText(rows.get(), 0);
        if (auto value = readValue(rows.get())) {
            loaded_.insert_or_assign(std::move(key), std::move(*value));
        } else {
            // One odd row is not worth losing the others for; the next set of the key replaces it.
            Log::warning("Prefs: ignoring \"", key, "\" in ", path, ": its value does not match its type");
        }
    }
    return rc == SQLITE_DONE ? std::nullopt : std::optional(problem(rc));
}

PrefsStore::OpenProblem PrefsStore::problem(int rc) const {
    if (!db_) return {isDamage(rc), sqlite3_errstr(rc)};
    std::string reason = sqlite3_errmsg(db_.get());
    // SQLite's own words for a failed open are vague, and the system's error is that of its
    // last attempt (often a -wal file that was not there); an unwritable folder is the usual cause.
    const std::string folder = std::filesystem::path(opening_).parent_path().string();
    if (!folder.empty() && ::access(folder.c_str(), W_OK) != 0) {
        reason += ": the folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
    } else if (const int error = sqlite3_system_errno(db_.get()); error != 0) {
        reason += std::string(": ") + std::strerror(error);
    }
    return {isDamage(rc), reason};
}

void PrefsStore::close() {
    statements_ = {};
    group_.clear();
    grouping_ = false;
    db_.reset();
    loaded_.clear();
}

void PrefsStore::write(PrefsWrite write) {
    if (!writer_) return;
    if (grouping_) {
        group_.push_back(std::move(write));
        return;
    }
    PrefsGroup group;
    group.push_back(std::move(write));
    writer_->write(std::move(group));
}

void PrefsStore::put(const std::string& key, const PrefsValue& value) { write({PrefsWrite::Kind::Put, key, value}); }

void PrefsStore::erase(const std::string& key) { write({PrefsWrite::Kind::Erase, key, {}}); }

void PrefsStore::eraseAll() { write({PrefsWrite::Kind::EraseAll, {}, {}}); }

void PrefsStore::begin() {
    if (writer_) grouping_ = true;
}

void PrefsStore::commit() {
    if (!grouping_) return;
    grouping_ = false;
    if (!group_.empty()) writer_->write(std::exchange(group_, {}));
}

void PrefsStore::flush() {
    if (writer_) writer_->requestCheckpoint();
}

void PrefsStore::waitForCheckpoints() {
    if (writer_) writer_->waitIdle();
}

} // namespace engine
