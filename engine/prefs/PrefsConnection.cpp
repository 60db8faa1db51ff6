#include "engine/prefs/PrefsConnection.h"

#include "engine/core/Log.h"
#include "engine/prefs/StoredType.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace engine {
namespace {

// Leaves a cached statement ready for its next use, holding no read lock and no pointer into
// the caller's strings.
class ResetOnExit final {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// SQLITE_STATIC: the caller's string outlives the step, and the binding is cleared after it.
int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *i);
    if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *f);
    return bindText(statement, index, std::get<std::string>(value));
}

StoredType storedType(const PrefsValue& value) {
    if (std::holds_alternative<int>(value)) return StoredType::Int;
    if (std::holds_alternative<float>(value)) return StoredType::Float;
    return StoredType::String;
}

// The writes a failure lost, for its log line: the first few by key.
std::string describe(const std::vector<PrefsGroup>& groups) {
    constexpr int kNamed = 4;
    std::string out;
    int count = 0;
    for (const PrefsGroup& group : groups) {
        for (const PrefsWrite& write : group) {
            if (count++ >= kNamed) continue;
            if (!out.empty()) out += ", ";
            out += write.kind == PrefsWrite::Kind::EraseAll ? std::string("the deletion of all keys") : "\"" + write.key + "\"";
        }
    }
    if (count > kNamed) out += " and " + std::to_string(count - kNamed) + " more";
    return out;
}

} // namespace

PrefsConnection::PrefsConnection(SqliteConnection db, PrefsStatements statements)
    : db_(std::move(db)), statements_(std::move(statements)) {
    sqlite3_wal_hook(db_.get(), &PrefsConnection::onCommit, this);
}

bool PrefsConnection::commit(const std::vector<PrefsGroup>& groups) {
    sqlite3* const db = db_.get();
    bool done = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const bool began = done;
    for (const PrefsGroup& group : groups) {
        for (const PrefsWrite& write : group) done = done && run(write);
    }
    done = done && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (done) return true;
    Log::error("Prefs: cannot save ", describe(groups), ": ", sqlite3_errmsg(db));
    if (began && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PrefsConnection::run(const PrefsWrite& write) {
    sqlite3_stmt* statement = write.kind == PrefsWrite::Kind::Put     ? statements_.put.get()
                              : write.kind == PrefsWrite::Kind::Erase ? statements_.erase.get()
                                                                       : statements_.eraseAll.get();
    ResetOnExit reset(statement);
    int rc = SQLITE_OK;
    if (write.kind != PrefsWrite::Kind::EraseAll) rc = bindText(statement, 1, write.key);
    if (write.kind == PrefsWrite::Kind::Put) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, static_cast<int>(storedType(write.value)));
        if (rc == SQLITE_OK) rc = bindValue(statement, 3, write.value);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    return rc == SQLITE_DONE;
}

bool PrefsConnection::checkpoint() {
    int logged = 0;
    int copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    // Nothing is lost when it fails: the writes stay in the log and a later checkpoint takes them.
    // Busy is no failure: another copy of the game, or a shell, is reading the store.
    if (rc != SQLITE_OK) {
        if (rc != SQLITE_BUSY) Log::warning("Prefs: checkpoint failed: ", sqlite3_errmsg(db_.get()));
        return false;
    }
    logPages_ = logged - copied;
    return logPages_ == 0;
}

int PrefsConnection::onCommit(void* connection, sqlite3*, const char*, int logPages) {
    static_cast<PrefsConnection*>(connection)->logPages_ = logPages;
    return SQLITE_OK;
}

} // namespace engine
