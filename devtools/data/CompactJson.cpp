/*
 * Writes JSON as text, choosing for each value between one line and one item per line. Write first
 * renders a value flat and keeps that if it is short enough; otherwise it opens the brackets and
 * calls itself on each item, two spaces deeper.
 */
#include "devtools/data/CompactJson.h"

#include <string_view>

namespace devtools {
namespace {

constexpr std::size_t kLineLimit = 110;

// One line with the ", " and ": " separators of Python's json.dumps.
void Flat(const nlohmann::ordered_json& value, std::string& out) {
    if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ", ";
            first = false;
            Flat(item, out);
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first) out += ", ";
            first = false;
            // Dumping the key as a JSON string adds its quotes and escapes.
            out += nlohmann::ordered_json(key).dump();
            out += ": ";
            Flat(item, out);
        }
        out += '}';
    } else {
        out += value.dump();
    }
}

void Write(const nlohmann::ordered_json& value, std::size_t indent, std::string& out) {
    std::string flat;
    Flat(value, flat);
    // Plain values and empty containers can't be split, so they stay flat at any length. A list of
    // 104 characters at indent 6 makes 110 and stays whole; one more character splits it. A key in
    // front isn't counted.
    if (flat.size() + indent <= kLineLimit || !value.is_structured() || value.empty()) {
        out += flat;
        return;
    }
    const std::string pad(indent + 2, ' ');
    const bool list = value.is_array();
    out += list ? "[\n" : "{\n";
    bool first = true;
    // For a list, items() gives the index as key, which is left out below.
    for (const auto& [key, item] : value.items()) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (!list) {
            out += nlohmann::ordered_json(key).dump();
            out += ": ";
        }
        Write(item, indent + 2, out);
    }
    out += '\n';
    out += std::string(indent, ' ');
    out += list ? ']' : '}';
}

} // namespace

std::string CompactJson(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, 0, out);
    out += '\n';
    return out;
}

} // namespace devtools
