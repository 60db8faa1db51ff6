/*
 * Turns one parsed shapes.json entry into a Sprite whose picture is a drawn shape. It starts from
 * a default Sprite and passes it through a set of field readers, each of which writes to its
 * target only after the JSON value has passed its checks, so a missing or wrong field leaves the
 * default in place. The fields that a shape shares with its layers go through one recursive
 * function, while size, scale, pivot, border and label are read for the top-level sprite alone.
 */
#include "engine/render/SpriteShapeData.h"

#include "engine/core/Log.h"
#include "engine/render/ParseColor.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
namespace {

using nlohmann::json;

// Holds references only, so the name and the entry must outlive the reader. Both places that
// construct one check first that the entry is a JSON object.
class EntryReader {
public:
    EntryReader(const std::string& name, const json& entry) : name_(name), entry_(entry) {}

    // Null means the key is absent, which the readers accept silently. An explicit JSON null gives
    // a real pointer instead, fails the type checks and is logged.
    const json* field(const char* key) const {
        auto it = entry_.find(key);
        return it == entry_.end() ? nullptr : &*it;
    }

    void bad(const char* key, const char* expected) const {
        Log::warning("shapes.json: sprite '", name_, "' field '", key, "' should be ", expected,
                     "; using the default");
    }

    // The string check comes first because get<std::string>() throws on other JSON types. A wrong
    // type and an unparsable string end in the same warning.
    void color(const char* key, Color& out) const {
        const json* v = field(key);
        if (!v) return;
        std::optional<Color> c = v->is_string() ? parseColor(v->get<std::string>()) : std::nullopt;
        if (c) out = *c;
        else bad(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }

    // The minimum itself is accepted: a radius of 0 passes with min 0, while a softness of 0 is
    // refused with min 1e-3.
    void number(const char* key, float& out, float min) const {
        const json* v = field(key);
        if (!v) return;
        if (v->is_number() && v->get<double>() >= min) out = v->get<float>();
        else bad(key, min > 0.f ? "a positive number" : "a number of at least 0");
    }

    // A pair of numbers [x, y], each at least min.
    void pair(const char* key, Vec2& out, float min) const {
        const json* v = field(key);
        if (!v) return;
        // The order matters: the elements are indexed only once the value is known to be an array
        // of two, since the const operator[] does no bounds check.
        if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number() &&
            (*v)[0].get<double>() >= min && (*v)[1].get<double>() >= min) {
            out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        } else {
            bad(key, "a pair of numbers [x, y]");
        }
    }

    void text(const char* key, std::string& out) const {
        const json* v = field(key);
        if (!v) return;
        if (v->is_string()) out = v->get<std::string>();
        else bad(key, "a string");
    }

    // The match is exact and case-sensitive, so "Rect" is refused like an unknown word and out
    // keeps its value.
    void kind(SpriteShape::Kind& out) const {
        const json* v = field("kind");
        if (!v) return;
        static const std::pair<const char*, SpriteShape::Kind> kKinds[] = {
            {"rect", SpriteShape::Kind::Rectangle},
            {"rounded", SpriteShape::Kind::RoundedRectangle},
            {"circle", SpriteShape::Kind::Circle},
            {"polygon", SpriteShape::Kind::Polygon},
        };
        if (v->is_string()) {
            for (const auto& [label, k] : kKinds) {
                if (*v == label) {
                    out = k;
                    return;
                }
            }
        }
        bad("kind", "one of rect, rounded, circle, polygon");
    }

    // The points are collected in a local list, so one bad entry rejects the whole list instead of
    // leaving half a polygon. With [[0,0],[1],[1,1]] the loop stops at the second entry and out is
    // untouched.
    void points(std::vector<Vec2>& out) const {
        const json* v = field("points");
        if (!v) return;
        std::vector<Vec2> read;
        bool ok = v->is_array() && v->size() >= 3;
        for (std::size_t i = 0; ok && i < v->size(); ++i) {
            const json& p = (*v)[i];
            ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            if (ok) read.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        if (ok) out = std::move(read);
        else bad("points", "a list of at least 3 [x, y] pairs");
    }

    void border(float (&out)[4]) const {
        const json* v = field("border");
        if (!v) return;
        // All four values are checked before the first is written, so a border is taken whole or
        // not at all.
        bool ok = v->is_array() && v->size() == 4;
        for (std::size_t i = 0; ok && i < 4; ++i) ok = (*v)[i].is_number() && (*v)[i].get<double>() >= 0.0;
        if (!ok) {
            bad("border", "four numbers of at least 0 [left, bottom, right, top]");
            return;
        }
        for (std::size_t i = 0; i < 4; ++i) out[i] = (*v)[i].get<float>();
    }

    // [x0, y0, x1, y1] in 0..1 of the sprite's box, y up.
    void box(Vec2& min, Vec2& max) const {
        const json* v = field("box");
        if (!v) return;
        bool ok = v->is_array() && v->size() == 4;
        for (std::size_t i = 0; ok && i < 4; ++i) ok = (*v)[i].is_number();
        // Runs only if four numbers were found. The strict comparison refuses a box without area:
        // [0.2, 0, 0.2, 1] fails because x1 equals x0.
        ok = ok && (*v)[2].get<double>() > (*v)[0].get<double>() && (*v)[3].get<double>() > (*v)[1].get<double>();
        if (!ok) {
            bad("box", "four numbers [x0, y0, x1, y1] with x1 > x0 and y1 > y0");
            return;
        }
        min = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        max = {(*v)[2].get<float>(), (*v)[3].get<float>()};
    }

    const std::string& name() const { return name_; }

private:
    const std::string& name_;
    const json& entry_;
};

// The fields a shape and each of its layers share.
void readShape(const EntryReader& read, SpriteShape& shape) {
    read.kind(shape.kind);
    read.color("fill", shape.fill);
    read.color("outline", shape.outline);
    read.number("outlineWidth", shape.outlineWidth, 0.f);
    read.number("radius", shape.cornerRadius, 0.f);
    read.number("softness", shape.softness, 1e-3f);
    read.points(shape.points);
    // Must follow both the kind and the points. It covers points that are absent as well as points
    // that were refused above, and the unit square stands for the whole box.
    if (shape.kind == SpriteShape::Kind::Polygon && shape.points.empty()) {
        Log::warning("shapes.json: polygon sprite '", read.name(), "' has no points; drawing its box");
        shape.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    }
    const json* layers = read.field("layers");
    if (!layers) return;
    if (!layers->is_array()) {
        read.bad("layers", "a list of shapes");
        return;
    }
    // A bad entry is skipped and the rest are kept, in the order of the list.
    for (const json& entry : *layers) {
        if (!entry.is_object()) {
            read.bad("layers", "a list of shape objects");
            continue;
        }
        // The reference stays valid through the recursion below, which appends to the layer's own
        // list and not to the one that holds it.
        SpriteShape& layer = shape.layers.emplace_back();
        // The layer's reader carries the sprite's name, so a warning from any depth names the
        // sprite to look for in the file.
        EntryReader layerRead(read.name(), entry);
        layerRead.box(layer.boxMin, layer.boxMax);
        readShape(layerRead, layer);
    }
}

} // namespace

Sprite spriteFromShapeJson(const std::string& name, const json& entry) {
    Sprite sprite;
    sprite.name = name;
    // Returns before a reader is built, since the readers expect an object; only the name differs
    // from a default Sprite.
    if (!entry.is_object()) {
        Log::warning("shapes.json: sprite '", name, "' should be an object; drawing a plain white rectangle");
        return sprite;
    }
    EntryReader read(name, entry);
    SpriteShape& shape = sprite.shape;
    readShape(read, shape);
    read.text("label", shape.label);
    read.color("labelColor", shape.labelColor);
    read.pair("size", sprite.pixelSize, 1.f);
    read.number("ppu", sprite.pixelsPerUnit, 1e-3f);
    // The very low minimum lets a pivot lie outside the sprite: [-0.5, 0.5] passes here, where a
    // minimum of 0 would refuse it.
    read.pair("pivot", sprite.pivot, -1e9f);
    read.border(sprite.border);
    return sprite;
}

} // namespace engine
