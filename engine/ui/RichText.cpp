/*
 * Turns marked-up text into styled runs in three passes. The text is cut into tokens, tags are
 * paired by kind, and the tokens are then walked in order with the current colour, weight, slant
 * and size kept as nested state. Paired tags only change that state; plain text and unpaired tags
 * are appended as typed, joining the previous run when the style is the same. Tokens are views
 * into the caller's text, so it must stay alive during the parse, while the finished runs own
 * their strings.
 */
#include "engine/ui/RichText.h"

#include "engine/core/CaseInsensitive.h"
#include "engine/render/ParseColor.h"

#include <algorithm>
#include <charconv>

namespace engine::ui {
namespace {

enum class TagName { Color, Bold, Italic, Size };

// One piece of the input. For text, name is only a filler; color and size carry a value only on an
// opening tag of that kind.
struct Token {
    enum class Kind { Text, Open, Close };
    Kind kind = Kind::Text;
    TagName name = TagName::Bold;
    Color color{};
    float size = 0.f;
    std::string_view raw;
    // Set by matchTags on both halves of a pair. A tag that keeps false is drawn as typed.
    bool matched = false;
};

std::optional<TagName> tagName(std::string_view name) {
    if (equalsIgnoringCase(name, "color")) return TagName::Color;
    if (equalsIgnoringCase(name, "b")) return TagName::Bold;
    if (equalsIgnoringCase(name, "i")) return TagName::Italic;
    if (equalsIgnoringCase(name, "size")) return TagName::Size;
    return std::nullopt;
}

// Strips one pair of equal quotes: "red" in quotes gives red, while mismatched quotes stay. The
// length check keeps a lone quote from serving as both ends.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// The whole string must be a number, so 12px is refused. The negated comparison also turns away
// NaN, which a plain value <= 0 test would let through.
std::optional<float> positiveNumber(std::string_view v) {
    float value = 0.f;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (error != std::errc{} || end != v.data() + v.size() || !(value > 0.f)) return std::nullopt;
    return value;
}

// The tag inside '<' and '>', or nothing when it is not one we know in a valid form.
std::optional<Token> parseTag(std::string_view inner) {
    Token token;
    if (!inner.empty() && inner.front() == '/') {
        auto name = tagName(inner.substr(1));
        if (!name) return std::nullopt;
        token.kind = Token::Kind::Close;
        token.name = *name;
        return token;
    }
    auto eq = inner.find('=');
    // Without '=' eq is npos, and substr then takes the whole inner text as the name.
    auto name = tagName(inner.substr(0, eq));
    if (!name) return std::nullopt;
    token.kind = Token::Kind::Open;
    token.name = *name;
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : unquote(inner.substr(eq + 1));
    bool hasValue = eq != std::string_view::npos;
    switch (*name) {
    case TagName::Color: {
        auto color = hasValue ? parseTagColor(value) : std::nullopt;
        if (!color) return std::nullopt;
        token.color = *color;
        return token;
    }
    case TagName::Size: {
        auto size = hasValue ? positiveNumber(value) : std::nullopt;
        if (!size) return std::nullopt;
        token.size = *size;
        return token;
    }
    case TagName::Bold:
    case TagName::Italic:
        // Bold and italic take no value, so <b=1> stays text.
        if (hasValue) return std::nullopt;
        return token;
    }
    return std::nullopt;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    // Emits the text gathered since the last tag. Adjacent tags leave nothing between them, and no
    // empty token is made.
    auto flush = [&](std::size_t end) {
        if (end > textStart) {
            tokens.push_back({Token::Kind::Text, TagName::Bold, {}, 0.f, text.substr(textStart, end - textStart)});
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        // With no '>' ahead no further tag can be complete, so the rest goes out as text in the
        // final flush.
        if (close == std::string_view::npos) break;
        auto tag = parseTag(text.substr(i + 1, close - i - 1));
        if (!tag) {
            ++i; // not a tag: the '<' is text, and a real tag may start right after it
            continue;
        }
        flush(i);
        tag->raw = text.substr(i, close - i + 1);
        tokens.push_back(*tag);
        i = close + 1;
        textStart = i;
    }
    flush(text.size());
    return tokens;
}

// Pairs opening and closing tags; whatever is left unpaired stays literal.
void matchTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner, innermost last.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (t.kind == Token::Kind::Close) {
            auto it = std::find_if(open.rbegin(), open.rend(), [&](std::size_t k) { return tokens[k].name == t.name; });
            if (it == open.rend()) continue;
            std::size_t partner = *it;
            // The converted iterator points at the partner itself, so the partner and everything
            // opened after it are dropped. In <b><i></b></i> the </b> pairs with <b> and discards
            // <i>, so the later </i> finds nothing and both italic tags stay literal.
            open.erase(std::next(it).base(), open.end());
            tokens[partner].matched = true;
            t.matched = true;
        }
    }
}

void append(std::vector<TextRun>& runs, std::string_view text, Color color, const TextFace& face) {
    if (text.empty()) return;
    // Joining equal neighbours keeps the run count low: <b>x</b><b>y</b> gives a single bold run,
    // xy.
    if (!runs.empty() && runs.back().color == color && runs.back().face == face) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), color, face});
    }
}

// What the open tags set: each kind nests on its own, so </b> inside <i> ends only the bold.
struct Open {
    // The bottom entry is the base colour, pushed before any token is handled. apply never pops
    // it, so back() is valid throughout.
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;

    // A size of 0 means no size tag is open.
    TextFace face() const { return {bold > 0, italic > 0, sizes.empty() ? 0.f : sizes.back()}; }

    // Expects matched tags only. Each closing tag then follows its own opening tag, so the counts
    // cannot fall below zero.
    void apply(const Token& t) {
        bool opens = t.kind == Token::Kind::Open;
        switch (t.name) {
        case TagName::Color:
            if (opens) colors.push_back(t.color);
            else if (colors.size() > 1) colors.pop_back();
            break;
        case TagName::Bold:
            bold += opens ? 1 : -1;
            break;
        case TagName::Italic:
            italic += opens ? 1 : -1;
            break;
        case TagName::Size:
            if (opens) sizes.push_back(t.size);
            else if (!sizes.empty()) sizes.pop_back();
            break;
        }
    }
};

} // namespace

std::vector<TextRun> parseRichText(std::string_view text, Color base) {
    std::vector<Token> tokens = tokenize(text);
    matchTags(tokens);
    std::vector<TextRun> runs;
    Open open;
    open.colors.push_back(base);
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Text || !t.matched) {
            append(runs, t.raw, open.colors.back(), open.face());
        } else {
            open.apply(t);
        }
    }
    return runs;
}

// The base colour does not matter here, as only the text of the runs is kept. Unpaired tags remain
// in the result, just as they are drawn.
std::string stripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : parseRichText(text, Color::white())) out += run.text;
    return out;
}

} // namespace engine::ui
