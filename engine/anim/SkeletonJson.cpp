/*
 * Turns skeleton JSON into SkeletonData, keeping what is usable and logging the rest. parse() runs
 * one Parser over the root: bones first, then skins and animations, because those two refer to
 * bones by name and are stored with bone indices. A bad field usually keeps its default, a bad
 * record is skipped, and a root that is not an object or has no usable bone leads to fallback().
 * The small readers number(), text() and color() do the type checks and report with a `where` path
 * that grows as parsing descends, so a message points at the exact record.
 */
#include "engine/anim/SkeletonJson.h"

#include "engine/core/Log.h"
#include "engine/render/ParseColor.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

using nlohmann::json;

// Holds a reference to the data being filled and a view of the source name, so both must outlive
// it; parse() keeps it as a local.
class Parser {
public:
    Parser(SkeletonData& data, std::string_view source) : data_(data), source_(source) {}

    bool bones(const json& root);
    void skins(const json& root);
    void animations(const json& root);

private:
    template <typename... Args>
    void error(const Args&... args) const { Log::error(source_, ": ", args...); }
    template <typename... Args>
    void warning(const Args&... args) const { Log::warning(source_, ": ", args...); }

    // An absent field keeps `out`; a present one of the wrong type is an error and keeps it too.
    bool number(const json& object, const char* key, float& out, const std::string& where) const {
        const auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_number()) {
            error(where, ": '", key, "' must be a number");
            return false;
        }
        // Integers pass the check above as well, so 1 and 1.0 read alike.
        out = it->get<float>();
        return true;
    }
    bool text(const json& object, const char* key, std::string& out, const std::string& where) const {
        const auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_string()) {
            error(where, ": '", key, "' must be a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }
    // Absent gives nullopt, meaning no colour was set. A present but unreadable value gives white,
    // so a mistyped skin colour still counts as an override.
    std::optional<Color> color(const json& object, const char* key, const std::string& where) const {
        const auto it = object.find(key);
        if (it == object.end()) return std::nullopt;
        if (it->is_string()) {
            if (auto parsed = parseHexColor(it->get_ref<const std::string&>(), HexForms::Strict)) return parsed;
        }
        error(where, ": '", key, "' must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", using white");
        return Color::white();
    }

    void bone(const json& record, std::size_t index);
    void animation(const std::string& name, const json& record);
    void timelines(Animation& animation, const json& bones, const std::string& where);
    void keys(Timeline& timeline, const json& list, const std::string& where);
    void events(Animation& animation, const json& list, bool durationGiven, const std::string& where);

    SkeletonData& data_;
    std::string_view source_;
};

bool Parser::bones(const json& root) {
    const auto it = root.find("bones");
    if (it == root.end() || !it->is_array()) {
        error("'bones' must be a list of bones");
        return false;
    }
    // The index passed on is the position in the file and serves messages alone. Skipped records
    // leave no gap in data_.bones, so a bone's stored index can be lower than its file position.
    for (std::size_t i = 0; i < it->size(); ++i) bone((*it)[i], i);
    if (data_.bones.empty()) {
        error("'bones' has no usable bone");
        return false;
    }
    return true;
}

void Parser::bone(const json& record, std::size_t index) {
    std::string where = "bones[" + std::to_string(index) + "]";
    if (!record.is_object()) {
        error(where, ": must be an object, skipped");
        return;
    }
    BoneData bone;
    if (!text(record, "name", bone.name, where) || bone.name.empty()) {
        error(where, ": needs a 'name', skipped");
        return;
    }
    where += " '" + bone.name + "'";
    // Names must be unique because parents, skins and timelines find bones by name; the first bone
    // with a name wins.
    if (data_.findBone(bone.name) >= 0) {
        error(where, ": duplicate bone name, skipped");
        return;
    }
    std::string parent;
    if (!text(record, "parent", parent, where)) return;
    if (!parent.empty()) {
        // The search covers just the bones accepted so far, so a parent's index is below its
        // child's. A child listed before its parent is skipped, and so is a child whose parent was
        // skipped, which can drop a whole branch.
        bone.parent = data_.findBone(parent);
        if (bone.parent < 0) {
            error(where, ": unknown parent bone '", parent, "', skipped");
            return;
        }
    }
    // Results are ignored from here on: a wrong type is logged by number() and the default stays,
    // so the bone is kept.
    number(record, "length", bone.length, where);
    number(record, "width", bone.width, where);
    number(record, "x", bone.x, where);
    number(record, "y", bone.y, where);
    number(record, "rotation", bone.rotation, where);
    number(record, "scaleX", bone.scaleX, where);
    number(record, "scaleY", bone.scaleY, where);
    // Clamps each value on its own: length -1 with width 0.4 becomes 0 and 0.4.
    if (bone.length < 0.f || bone.width < 0.f) {
        error(where, ": 'length' and 'width' cannot be negative, using 0");
        bone.length = std::max(bone.length, 0.f);
        bone.width = std::max(bone.width, 0.f);
    }
    bone.color = color(record, "color", where);
    text(record, "sprite", bone.sprite, where);
    data_.bones.push_back(std::move(bone));
}

void Parser::skins(const json& root) {
    const auto it = root.find("skins");
    if (it == root.end()) return;
    if (!it->is_object()) {
        error("'skins' must be an object of skins by name");
        return;
    }
    // nlohmann::json keeps object members sorted by key, so skins are stored in name order, not
    // file order. Bones are a list and so keep theirs.
    for (const auto& [name, record] : it->items()) {
        const std::string where = "skins '" + name + "'";
        if (!record.is_object()) {
            error(where, ": must be an object of bones, skipped");
            continue;
        }
        SkinData skin{name, {}};
        for (const auto& [boneName, look] : record.items()) {
            const std::string at = where + " bone '" + boneName + "'";
            const int bone = data_.findBone(boneName);
            if (bone < 0 || !look.is_object()) {
                error(at, bone < 0 ? ": unknown bone, skipped" : ": must be an object, skipped");
                continue;
            }
            // Unset parts stay nullopt, so an override can change the colour, the sprite or both.
            SkinData::Override o{bone, color(look, "color", at), std::nullopt};
            std::string sprite;
            // The contains() test is needed because text() also returns true for an absent field.
            // An explicit empty string is therefore stored as an override, distinct from none; a
            // wrong type stores none.
            if (look.contains("sprite") && text(look, "sprite", sprite, at)) o.sprite = sprite;
            skin.overrides.push_back(std::move(o));
        }
        data_.skins.push_back(std::move(skin));
    }
}

void Parser::animations(const json& root) {
    const auto it = root.find("animations");
    if (it == root.end()) return;
    if (!it->is_object()) {
        error("'animations' must be an object of animations by name");
        return;
    }
    for (const auto& [name, record] : it->items()) animation(name, record);
}

// Reads the duration before the events, which are checked against it, and derives a missing
// duration last, once the keys and events are known.
void Parser::animation(const std::string& name, const json& record) {
    const std::string where = "animations '" + name + "'";
    if (!record.is_object()) {
        error(where, ": must be an object, skipped");
        return;
    }
    Animation animation;
    animation.name = name;
    const bool durationGiven = record.contains("duration");
    if (durationGiven) {
        // The const operator[] requires the key to exist, which durationGiven has established.
        const auto& value = record["duration"];
        if (!value.is_number() || value.get<float>() < 0.f) {
            error(where, ": 'duration' must be a number of seconds, not negative; animation skipped");
            return;
        }
        animation.duration = value.get<float>();
    }
    if (const auto bones = record.find("bones"); bones != record.end()) timelines(animation, *bones, where);
    if (const auto list = record.find("events"); list != record.end()) events(animation, *list, durationGiven, where);

    float last = 0.f;
    // Calling back() relies on timelines() storing no timeline without keys. Keys are in rising
    // time, so the last one is the latest.
    for (const auto& timeline : animation.timelines) last = std::max(last, timeline.keys.back().time);
    for (const auto& event : animation.events) last = std::max(last, event.time);
    // With keys up to 0.3 s and an event at 0.5 s, a missing duration becomes 0.5; with neither
    // keys nor events it becomes 0. Against a given duration of 0.2 the key at 0.3 is kept with a
    // warning, whereas an event at 0.3 has already been skipped by events().
    if (!durationGiven) {
        animation.duration = last;
    } else if (last > animation.duration) {
        warning(where, ": keys run to ", last, " s, past the duration ", animation.duration, " s");
    }
    data_.animations.push_back(std::move(animation));
}

void Parser::timelines(Animation& animation, const json& bones, const std::string& where) {
    if (!bones.is_object()) {
        error(where, ": 'bones' must be an object of timelines by bone");
        return;
    }
    static constexpr std::pair<const char*, Timeline::Kind> kKinds[] = {
        {"rotate", Timeline::Kind::Rotate},
        {"translate", Timeline::Kind::Translate},
        {"scale", Timeline::Kind::Scale},
        {"color", Timeline::Kind::Color},
    };
    for (const auto& [boneName, record] : bones.items()) {
        const std::string at = where + " bone '" + boneName + "'";
        const int bone = data_.findBone(boneName);
        if (bone < 0 || !record.is_object()) {
            error(at, bone < 0 ? ": unknown bone, timelines skipped" : ": must be an object, skipped");
            continue;
        }
        for (const auto& [kindName, list] : record.items()) {
            // The init-capture gives the lambda a plain reference, since C++17 does not allow
            // capturing a structured binding directly.
            const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&name = kindName](const auto& k) { return name == k.first; });
            if (kind == std::end(kKinds)) {
                error(at, ": unknown timeline '", kindName, "' (rotate, translate, scale, color), skipped");
                continue;
            }
            Timeline timeline{kind->second, bone, {}};
            keys(timeline, list, at + " " + kindName);
            // Dropping timelines left without keys keeps the rule that animation() depends on when
            // it reads the last key.
            if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
        }
    }
}

// Appends the usable keys in strictly increasing time. A bad key costs just itself, not the
// timeline.
void Parser::keys(Timeline& timeline, const json& list, const std::string& where) {
    if (!list.is_array()) {
        error(where, ": must be a list of keys, skipped");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& record = list[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!record.is_object()) {
            error(at, ": must be an object, skipped");
            continue;
        }
        Keyframe key;
        if (!number(record, "time", key.time, at) || key.time < 0.f) {
            error(at, ": 'time' must be a number of seconds, not negative; key skipped");
            continue;
        }
        // Compares with the last accepted key, not the previous record: times 0, 0.5, 0.3, 0.6
        // keep 0, 0.5 and 0.6. Equal times are refused too, so two neighbouring keys have a
        // non-zero span between them.
        if (!timeline.keys.empty() && key.time <= timeline.keys.back().time) {
            error(at, ": key at ", key.time, " s is out of order (after ", timeline.keys.back().time, " s), skipped");
            continue;
        }
        // The meaning of the four value slots depends on the kind: rotate uses the first,
        // translate and scale the first two, colour all four. A wrong type in a field here is
        // logged and leaves that slot's default, without dropping the key.
        switch (timeline.kind) {
        case Timeline::Kind::Rotate:
            number(record, "value", key.value[0], at);
            break;
        case Timeline::Kind::Translate:
            number(record, "x", key.value[0], at);
            number(record, "y", key.value[1], at);
            break;
        case Timeline::Kind::Scale:
            // Scale multiplies, so its neutral value is 1. Setting it before reading lets a key
            // with just "x": 2 give (2, 1) instead of flattening y to 0.
            key.value = {1.f, 1.f, 0.f, 0.f};
            number(record, "x", key.value[0], at);
            number(record, "y", key.value[1], at);
            break;
        case Timeline::Kind::Color: {
            // A colour key with no colour becomes white, the neutral value for a multiplied
            // colour.
            const Color c = color(record, "color", at).value_or(Color::white());
            key.value = {c.r, c.g, c.b, c.a};
            break;
        }
        }
        std::string curve = "linear";
        // A curve of the wrong type leaves "linear" in place, so it is reported once by text() and
        // not again as unknown.
        text(record, "curve", curve, at);
        if (curve != "linear" && curve != "stepped") warning(at, ": unknown curve '", curve, "', using linear");
        key.stepped = curve == "stepped";
        timeline.keys.push_back(key);
    }
}

void Parser::events(Animation& animation, const json& list, bool durationGiven, const std::string& where) {
    if (!list.is_array()) {
        error(where, ": 'events' must be a list, skipped");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& record = list[i];
        const std::string at = where + " events[" + std::to_string(i) + "]";
        if (!record.is_object()) {
            error(at, ": must be an object, skipped");
            continue;
        }
        Event event;
        if (!text(record, "name", event.name, at) || event.name.empty()) {
            error(at, ": needs a 'name', skipped");
            continue;
        }
        const bool timeOk = number(record, "time", event.time, at);
        // The upper limit applies just to a given duration; otherwise events help to set the
        // duration in animation() and cannot be measured against it yet.
        if (!timeOk || event.time < 0.f || (durationGiven && event.time > animation.duration)) {
            error(at, " '", event.name, "': 'time' must lie within 0..", animation.duration, " s, skipped");
            continue;
        }
        // A wrong type in the payload fields is logged and leaves the default; the event itself is
        // kept, since its name and time are good.
        if (const auto it = record.find("int"); it != record.end()) {
            if (it->is_number_integer()) event.intValue = it->get<int>();
            else error(at, ": 'int' must be an integer");
        }
        number(record, "float", event.floatValue, at);
        text(record, "string", event.stringValue, at);
        animation.events.push_back(std::move(event));
    }
    // Events may be listed in any order, unlike keys. The stable sort keeps file order for equal
    // times: a at 0.4, b at 0.2, c at 0.2 becomes b, c, a.
    std::stable_sort(animation.events.begin(), animation.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonJson::parse(const nlohmann::json& json, std::string name, std::string_view source) {
    if (!json.is_object()) {
        Log::error(source, ": a skeleton must be a JSON object; using a placeholder");
        return fallback(std::move(name));
    }
    auto data = std::make_shared<SkeletonData>();
    // Copied rather than moved, because the fallback below still needs the name if no bone is
    // usable.
    data->name = name;
    Parser parser(*data, source);
    // A failure here discards the half-filled data and returns a fresh placeholder under the same
    // name.
    if (!parser.bones(json)) {
        Log::error(source, ": using a placeholder skeleton");
        return fallback(std::move(name));
    }
    parser.skins(json);
    parser.animations(json);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonJson::fallback(std::string name) {
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(name);
    BoneData root;
    root.name = "root";
    root.length = 0.5f;
    root.width = 0.5f;
    // The quad runs from the joint along x for 0.5, so starting at -0.25 makes it span -0.25 to
    // 0.25, centred on the skeleton's origin.
    root.x = -0.25f;
    root.color = Color{1.f, 0.f, 1.f, 1.f};
    data->bones.push_back(std::move(root));
    Animation idle;
    idle.name = "idle";
    // The duration is set by hand because this animation has no keys or events to derive it from.
    idle.duration = 1.f;
    data->animations.push_back(std::move(idle));
    return data;
}

} // namespace engine
