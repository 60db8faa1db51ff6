/*
 * Builds the one-line text of a data fault and the message of a failed lookup, which also keeps
 * its key.
 */
#include "foundation/data/DataProblem.h"

std::string DataProblem::Text() const {
    std::string out;
    for (const std::string* part : {&file, &record, &field}) {
        if (part->empty()) continue;
        out += *part;
        out += ": ";
    }
    return out + message;
}

RecordNotFoundError::RecordNotFoundError(const std::string& table, int key)
    : std::out_of_range(table + ": no record with key " + std::to_string(key)), key_(key) {}
