/*
 * Turns linear progress into eased progress through one constant table that pairs a curve's name
 * with a function pointer. The enum value is the index into that table, so evaluating and naming a
 * curve are direct lookups. Reading a name from data goes the other way: a linear search whose
 * matching index is cast back to the enum.
 */
#include "engine/tween/Ease.h"

#include "engine/core/CaseInsensitive.h"
#include "engine/core/Log.h"

#include <tweeny/easing.h>

#include <array>

namespace engine {
namespace {

using Curve = float (*)(float);

// tweeny's curves map [start, end]; run over [0, 1] they give the eased factor, which our
// interpolation applies to every value type alike.
template <typename Easing>
constexpr Curve curve(const Easing&) {
    // The lambda captures nothing, since the curve is known from its type alone; that is what lets
    // it convert to a plain function pointer.
    return [](float t) { return Easing::run(t, 0.f, 1.f); };
}

using E = tweeny::easing;

struct EaseEntry {
    std::string_view name;
    Curve curve;
};

// In the order of enum class Ease.
const std::array<EaseEntry, kEaseCount> kEases = {{
    {"Linear", curve(E::linear)},
    {"InQuad", curve(E::quadraticIn)},
    {"OutQuad", curve(E::quadraticOut)},
    {"InOutQuad", curve(E::quadraticInOut)},
    {"InCubic", curve(E::cubicIn)},
    {"OutCubic", curve(E::cubicOut)},
    {"InOutCubic", curve(E::cubicInOut)},
    {"InQuart", curve(E::quarticIn)},
    {"OutQuart", curve(E::quarticOut)},
    {"InOutQuart", curve(E::quarticInOut)},
    {"InQuint", curve(E::quinticIn)},
    {"OutQuint", curve(E::quinticOut)},
    {"InOutQuint", curve(E::quinticInOut)},
    {"InSine", curve(E::sinusoidalIn)},
    {"OutSine", curve(E::sinusoidalOut)},
    {"InOutSine", curve(E::sinusoidalInOut)},
    {"InExpo", curve(E::exponentialIn)},
    {"OutExpo", curve(E::exponentialOut)},
    {"InOutExpo", curve(E::exponentialInOut)},
    {"InCirc", curve(E::circularIn)},
    {"OutCirc", curve(E::circularOut)},
    {"InOutCirc", curve(E::circularInOut)},
    {"InBack", curve(E::backIn)},
    {"OutBack", curve(E::backOut)},
    {"InOutBack", curve(E::backInOut)},
    {"InElastic", curve(E::elasticIn)},
    {"OutElastic", curve(E::elasticOut)},
    {"InOutElastic", curve(E::elasticInOut)},
    {"InBounce", curve(E::bounceIn)},
    {"OutBounce", curve(E::bounceOut)},
    {"InOutBounce", curve(E::bounceInOut)},
}};

const EaseEntry& entry(Ease ease) {
    auto index = static_cast<std::size_t>(ease);
    // A value outside the enum reads as the default curve instead of running past the table; a
    // negative one turns into a huge size_t and fails the same test.
    return kEases[index < kEases.size() ? index : static_cast<std::size_t>(kDefaultEase)];
}

} // namespace

float evaluateEase(Ease ease, float t) {
    // The textbook exponential curves miss their ends by 2^-10; pinning them keeps end values exact.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return entry(ease).curve(t);
}

std::string_view easeName(Ease ease) { return entry(ease).name; }

Ease easeByName(std::string_view name, Ease fallback) {
    for (std::size_t i = 0; i < kEases.size(); ++i) {
        // The position is the enum value: "outcubic" matches at index 5, which is Ease::OutCubic.
        if (equalsIgnoringCase(kEases[i].name, name)) return static_cast<Ease>(i);
    }
    Log::warning("unknown ease \"", name, "\"; using ", easeName(fallback));
    return fallback;
}

} // namespace engine
