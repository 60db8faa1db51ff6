#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// One fault found in the static game data: where it is (the asset file, the record in it and
// the field of that record) and what is wrong.
struct DataProblem {
    std::string file;
    std::string record;
    std::string field;
    std::string message;

    // "file: record: field: message", leaving out the empty parts.
    std::string Text() const;
};

using DataProblems = std::vector<DataProblem>;

// A lookup that the game treats as a data error when it fails (an enemy id or a login day
// that the tables do not hold): it aborts the caller's operation, as a missing key always has.
class RecordNotFoundError final : public std::out_of_range {
public:
    RecordNotFoundError(const std::string& table, int key);

    int Key() const { return key_; }

private:
    int key_;
};
