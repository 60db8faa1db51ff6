/*
 * Turns a string into coloured runs, picks a font size and sends the text, with an optional
 * shadow, to the canvas. Parsed runs and the best fit size are cached in mutable members, so const
 * drawing and layout calls can fill them. Setters that change the text or its faces go through
 * textChanged(), which makes both caches stale and asks for a new layout.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine::ui {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    textChanged();
}

void Text::setFontSize(float size) {
    if (size <= 0.f) {
        Log::warning("text '", object().name(), "': font size must be positive; kept ", fontSize_);
        return;
    }
    if (size == fontSize_) return;
    fontSize_ = size;
    // The runs are kept, since the font size is passed beside them when measuring and drawing.
    markLayoutDirty();
}

void Text::setHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    markLayoutDirty();
}

void Text::setRichText(bool value) {
    if (value == richText_) return;
    richText_ = value;
    textChanged();
}

// No layout is requested here or for the fit sizes, because preferredSize() uses the plain font
// size.
void Text::setBestFit(bool value) { bestFit_ = value; }

void Text::setBestFitSizes(float minSize, float maxSize) {
    if (minSize <= 0.f || maxSize < minSize) {
        Log::warning("text '", object().name(), "': best fit sizes ", minSize, "..", maxSize, " are not a range; kept ",
                     bestFitMin_, "..", bestFitMax_);
        return;
    }
    bestFitMin_ = minSize;
    bestFitMax_ = maxSize;
}

void Text::setBold(bool value) {
    if (value == bold_) return;
    bold_ = value;
    textChanged();
}

void Text::setItalic(bool value) {
    if (value == italic_) return;
    italic_ = value;
    textChanged();
}

void Text::textChanged() {
    runsValid_ = false;
    // The version is part of the best fit key, so a stored fit for the old text no longer matches.
    ++textVersion_;
    markLayoutDirty();
}

void Text::setShadow(Color color, Vec2 offset) {
    shadow_ = color;
    shadowOffset_ = offset;
}

const std::vector<TextRun>& Text::runs() const {
    // Alpha is left out of the cache key, so a fading label does not parse its text again each
    // frame.
    Color base = color().withAlpha(1.f);
    if (runsValid_ && runsBase_ == base) return runs_;
    if (richText_) {
        runs_ = parseRichText(text_, base);
    } else {
        runs_.clear();
        if (!text_.empty()) runs_.push_back({text_, base});
    }
    for (TextRun& run : runs_) {
        // The label's flags only add to the tags: a bold run stays bold in a label that is not.
        run.face.bold = run.face.bold || bold_;
        run.face.italic = run.face.italic || italic_;
    }
    runsBase_ = base;
    runsValid_ = true;
    return runs_;
}

float Text::displayedFontSize() const { return bestFit_ ? displayedFontSize(rectTransform().rect()) : fontSize_; }

float Text::displayedFontSize(const Rect& r) const {
    if (!bestFit_) return fontSize_;
    // The search measures the text several times, so its answer is kept until the text, the box,
    // the sizes or the measure change.
    const UISystem* ui = UISystem::find();
    const FitKey key{r.width, r.height, bestFitMin_, bestFitMax_, wraps(), textVersion_,
                     ui ? ui->textMeasureGeneration() : kNoMeasurer};
    // Without a UI system the key holds a reserved generation, which keeps sizes found with the
    // estimate apart from those of a real measurer.
    if (fit_ && fit_->key == key) return fit_->size;
    const float size = searchBestFit(r);
    fit_ = Fit{key, size};
    return size;
}

float Text::searchBestFit(const Rect& r) const {
    const auto& drawn = runs();
    auto fits = [&](float size) {
        Vec2 s = measureText(drawn, size, wraps() ? r.width : 0.f);
        // The small tolerance absorbs rounding in the measured size. Without wrapping, the longest
        // line must still fit the width.
        return s.x <= r.width + 0.01f && s.y <= r.height + 0.01f;
    };
    int lo = static_cast<int>(std::ceil(bestFitMin_));
    int hi = static_cast<int>(std::floor(bestFitMax_));
    // With 10.5..10.8 there is no whole size to try (lo 11, hi 10), so the minimum is used. It is
    // also used when even the smallest whole size is too big.
    if (hi < lo || !fits(static_cast<float>(lo))) return bestFitMin_;
    while (lo < hi) {
        // Rounds up so that the search ends: with lo 20 and hi 21, rounding down would try 20
        // again and again. For 10..40 the first try is 25.
        int mid = (lo + hi + 1) / 2;
        if (fits(static_cast<float>(mid))) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(lo);
}

float Text::preferredSize(int axis) const {
    if (axis == 0) return measureText(runs(), fontSize_, 0.f).x;
    // The height depends on the current width when wrapping, so the width has to be settled first.
    return measureText(runs(), fontSize_, wraps() ? rectTransform().rect().width : 0.f).y;
}

void Text::populate(UIDrawContext& context) const {
    Color own = color();
    Color t = tint();
    float alpha = own.a * t.a * context.alpha();
    if (alpha <= 0.f) return;
    // A copy, because tint and screen scale must not leak into the cached runs.
    std::vector<TextRun> drawn = runs();
    if (drawn.empty()) return;
    float scale = context.verticalScale();
    for (TextRun& run : drawn) {
        run.color = {run.color.r * t.r, run.color.g * t.g, run.color.b * t.b, run.color.a * alpha};
        run.face.size *= scale;
    }
    // The fit is found in canvas units and scaled to pixels afterwards, like the run sizes above.
    float size = displayedFontSize(context.rect()) * scale;
    if (shadow_.a > 0.f) {
        std::vector<TextRun> shade = drawn;
        // The run's alpha already holds the label's fade, so the shadow fades along: 0.5 over a
        // run at 0.5 gives 0.25.
        for (TextRun& run : shade) run.color = shadow_.withAlpha(shadow_.a * run.color.a);
        Rect r = context.rect();
        r.x += shadowOffset_.x;
        r.y += shadowOffset_.y;
        context.text(r, std::move(shade), size, alignment_, wraps(), grey());
    }
    context.text(context.rect(), std::move(drawn), size, alignment_, wraps(), grey());
}

} // namespace engine::ui
