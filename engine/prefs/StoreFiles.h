#pragma once

#include <optional>
#include <string>

namespace engine {

// Renames a damaged store to "<path>.corrupt-<timestamp>", taking its -wal, -shm and -pending
// files along so that the kept copy still opens as it was. Returns the new name, or an empty string (after
// logging why) when the files could not all be moved; a fresh store must not be started then,
// since SQLite would replay a stale log left at the old name into it.
std::string moveStoreAside(const std::string& path);

// Why the file at path cannot be a store, judged by its header before SQLite sees it: SQLite
// takes a file too short to hold a header for an empty database and writes over it. A missing
// or empty file is a new store, and what is not a regular file is left for SQLite to refuse.
std::optional<std::string> storeHeaderProblem(const std::string& path);

} // namespace engine
