/*
 * Builds the UI look from a JSON file on top of the built-in defaults. Fields reads one object at
 * a time: a missing key silently keeps the value already there, and an unsuitable one keeps it
 * with a warning. Theme::get() loads the file on first use and then returns the cached theme until
 * reload() replaces it. Lookups by name fall back to the neutral button or to white, so callers
 * get a usable result for unknown names.
 */
#include "engine/ui/Theme.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/ParseColor.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

using nlohmann::json;

// Reads the fields of one JSON object; `where` names it in warnings ("title", "buttons.primary").
class Fields {
public:
    // Keeps a reference to the JSON, so the document must outlive this reader and its children.
    Fields(const json& doc, std::string where) : doc_(doc), where_(std::move(where)) {}

    // Returns null for an absent key, and for every key when the value is not an object. The
    // pointer leads into the document itself.
    const json* find(const char* key) const {
        if (!doc_.is_object()) return nullptr;
        auto it = doc_.find(key);
        return it == doc_.end() ? nullptr : &*it;
    }

    void bad(const char* key, const char* expected) const {
        // At the root the path is empty and the key stands alone; below it the two are joined with
        // a dot, as in "buttons.primary.fill".
        Log::warning("theme.json: '", where_.empty() ? key : where_ + "." + key, "' should be ", expected,
                     "; using the default");
    }

    void color(const char* key, Color& out) const {
        const json* v = find(key);
        if (!v) return;
        // A value that is not a string takes the same path as one that does not parse, so both end
        // in the warning.
        std::optional<Color> c = v->is_string() ? parseColor(v->get<std::string>()) : std::nullopt;
        if (c) out = *c;
        else bad(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }

    void number(const char* key, float& out, float min) const {
        const json* v = find(key);
        if (!v) return;
        // A number below the minimum is refused, not raised to it: a pressedScale of 0.3 keeps the
        // default, since its minimum is 0.5.
        if (v->is_number() && v->get<double>() >= min) out = v->get<float>();
        else bad(key, "a number of at least the minimum");
    }

    void flag(const char* key, bool& out) const {
        const json* v = find(key);
        if (!v) return;
        if (v->is_boolean()) out = v->get<bool>();
        else bad(key, "true or false");
    }

    void pair(const char* key, Vec2& out) const {
        const json* v = find(key);
        if (!v) return;
        if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
            out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        } else {
            bad(key, "a pair of numbers [x, y]");
        }
    }

    void text(const char* key, std::string& out) const {
        const json* v = find(key);
        if (!v) return;
        // An empty name is refused as well, so the file cannot clear a sprite that has a default.
        if (v->is_string() && !v->get<std::string>().empty()) out = v->get<std::string>();
        else bad(key, "a sprite name");
    }

    // Every key of the object, for maps keyed by name.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        if (doc_.is_object()) {
            for (auto it = doc_.begin(); it != doc_.end(); ++it) out.push_back(it.key());
        }
        return out;
    }

    Fields child(const char* key) const {
        const json* v = find(key);
        if (v && !v->is_object()) bad(key, "an object");
        // A missing or wrong child becomes a reader over an empty object, so callers can chain
        // reads without null checks and every field keeps its default.
        return Fields(v && v->is_object() ? *v : empty(), where_.empty() ? key : where_ + "." + key);
    }

private:
    static const json& empty() {
        // Static because readers hold a reference to it after this function returns.
        static const json kEmpty = json::object();
        return kEmpty;
    }
    const json& doc_;
    std::string where_;
};

void readText(const Fields& f, TextStyle& style) {
    f.number("size", style.size, 1.f);
    f.number("minSize", style.minSize, 1.f);
    // Done after both are read, since either may come from the file or the defaults: size 20 with
    // minSize 24 ends with both at 20.
    if (style.minSize > style.size) style.minSize = style.size;
    f.color("color", style.color);
    f.flag("bold", style.bold);
    f.flag("italic", style.italic);
    f.color("shadow", style.shadow);
    f.pair("shadowOffset", style.shadowOffset);
}

void readButton(const Fields& f, ButtonStyle& style) {
    f.text("sprite", style.sprite);
    f.color("fill", style.fill);
    f.pair("padding", style.padding);
    // Only the fields given under "label" change; the rest of the label style stays as the caller
    // passed it in.
    readText(f.child("label"), style.label);
}

Theme load() {
    namespace fs = std::filesystem;
    fs::path path = fs::path(Paths::assetsDir()) / "Config" / "theme.json";
    std::error_code ec;
    // The error code overload reports a failed check as false instead of throwing, so it ends in
    // the built-in look too.
    if (!fs::is_regular_file(path, ec)) {
        Log::warning("theme: ", path.string(), " not found; using the built-in look");
        return {};
    }
    std::ifstream in(path);
    // With exceptions turned off, malformed input gives a discarded value, which the next check
    // catches. A file that cannot be opened reads as empty input and ends there too.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::error("theme: ", path.string(), " is not a JSON object; using the built-in look");
        return {};
    }
    return themeFromJson(doc);
}

std::optional<Theme>& cached() {
    // Created on the first call, so it does not depend on the order in which globals are
    // initialized.
    static std::optional<Theme> theme;
    return theme;
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white: each channel is made
// linear before weighting. Alpha is ignored.
float luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

} // namespace

Theme themeFromJson(const json& doc) {
    // Starts with the built-in values, which the reads below overwrite field by field.
    Theme theme;
    Fields root(doc, "");
    Fields dimmer = root.child("dimmer");
    dimmer.color("color", theme.dim);
    dimmer.number("fadeSeconds", theme.dimFadeSeconds, 0.f);
    Fields panel = root.child("panel");
    panel.text("sprite", theme.panelSprite);
    panel.text("shadow", theme.shadowSprite);
    panel.color("fill", theme.panelFill);
    panel.pair("shadowOffset", theme.shadowOffset);
    panel.number("shadowSpread", theme.shadowSpread, 0.f);
    root.number("padding", theme.padding, 0.f);
    root.number("spacing", theme.spacing, 0.f);
    readText(root.child("title"), theme.title);
    readText(root.child("body"), theme.body);
    Fields buttons = root.child("buttons");
    readButton(buttons.child("primary"), theme.primary);
    readButton(buttons.child("secondary"), theme.secondary);
    readButton(buttons.child("neutral"), theme.neutral);
    for (const std::string& role : buttons.keys()) {
        // These keys are read by name elsewhere in this function; the last two hold a number and a
        // sprite, not a style.
        if (role == "primary" || role == "secondary" || role == "neutral" || role == "pressedScale" || role == "close") {
            continue;
        }
        // Further roles start from the neutral style, so neutral must be read before this loop. A
        // role that gives only a fill keeps the neutral sprite, padding and label.
        ButtonStyle style = theme.neutral;
        readButton(buttons.child(role.c_str()), style);
        theme.buttonRoles[role] = std::move(style);
    }
    buttons.number("pressedScale", theme.pressedScale, 0.5f);
    buttons.text("close", theme.closeSprite);
    panel.text("plain", theme.plainSprite);
    Fields palette = root.child("palette");
    for (const std::string& name : palette.keys()) {
        Color colour;
        palette.color(name.c_str(), colour);
        theme.palette[name] = colour;
    }
    Fields toggle = root.child("toggle");
    toggle.text("box", theme.toggleSprite);
    toggle.text("tick", theme.tickSprite);
    return theme;
}

const Theme& Theme::get() {
    auto& theme = cached();
    // Only the first call reads the file. A failed load is cached as well, so the built-in look
    // stays until reload().
    if (!theme) theme = load();
    return *theme;
}

// Replaces the role map too, so a reference from button() to a named role must not be kept across
// this call.
void Theme::reload() { cached() = load(); }

// The three fixed roles are members and are tested first; other names are looked up among the
// roles from the file. The result refers into this theme.
const ButtonStyle& Theme::button(std::string_view role) const {
    if (role == "primary") return primary;
    if (role == "secondary") return secondary;
    if (role == "neutral") return neutral;
    if (auto it = buttonRoles.find(role); it != buttonRoles.end()) return it->second;
    Log::warning("theme: no button role '", role, "'; using the neutral look");
    return neutral;
}

Color Theme::colour(std::string_view name) const {
    if (auto it = palette.find(name); it != palette.end()) return it->second;
    Log::warning("theme: no palette colour '", name, "'; using white");
    return Color::white();
}

float contrastRatio(Color a, Color b) {
    float la = luminance(a);
    float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

} // namespace engine::ui
