#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace engine::test {

// A plain SQLite connection beside the store, for shaping store files the store itself would
// never write and for holding locks against it.
class RawDatabase final {
public:
    explicit RawDatabase(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK) << path;
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
        sqlite3_free(error);
    }

private:
    sqlite3* db_ = nullptr;
};

} // namespace engine::test
