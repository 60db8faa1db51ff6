#pragma once

#include <sstream>
#include <string>
#include <type_traits>

// How a state value reads in the machine's messages: its own to_string when the state type
// has one (found next to the type), else its number for enumerations, else as streamed.
template <typename T>
std::string fsmStateText(const T& state) {
    using std::to_string;
    if constexpr (requires { { to_string(state) } -> std::convertible_to<std::string>; }) {
        return to_string(state);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(state));
    } else {
        std::ostringstream out;
        out << state;
        return out.str();
    }
}
