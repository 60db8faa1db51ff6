#pragma once

#include <stdexcept>

// Misuse of the timed state machine by its owner: a programming error, raised rather than
// logged, since a wrongly driven boss attack cannot go on sensibly.
class InvalidOperationError final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
