#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };

// A label. With rich text on, tags split it into runs of colour and face (see RichText.h);
// tagged colours still take the label's alpha and tint, so fades cover the whole label. Bold and
// italic set on the label apply to all of it. Best fit draws at the largest whole size in
// [bestFitMinSize, bestFitMaxSize] that fits the rectangle. A drop shadow (alpha > 0) is the
// same text in the shadow colour, offset in canvas units and drawn first.
class Text final : public Graphic, public ILayoutSource {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign align) { alignment_ = align; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    bool richText() const { return richText_; }
    void setRichText(bool value);
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool value);
    float bestFitMinSize() const { return bestFitMin_; }
    float bestFitMaxSize() const { return bestFitMax_; }
    void setBestFitSizes(float minSize, float maxSize);
    bool bold() const { return bold_; }
    void setBold(bool value);
    bool italic() const { return italic_; }
    void setItalic(bool value);
    Color shadowColor() const { return shadow_; }
    Vec2 shadowOffset() const { return shadowOffset_; }
    void setShadow(Color color, Vec2 offset);

    // The runs in the label's colour (alpha 1 before the label's own alpha is applied).
    const std::vector<TextRun>& runs() const;
    // The size drawn: fontSize, or the best fit for the current rectangle.
    float displayedFontSize() const;

    void populate(UIDrawContext& context) const override;
    float minSize(int /*axis*/) const override { return 0.f; }
    float preferredSize(int axis) const override;

private:
    // What the best fit depends on.
    struct FitKey {
        float width = 0.f;
        float height = 0.f;
        float min = 0.f;
        float max = 0.f;
        bool wraps = false;
        std::uint64_t text = 0;
        std::uint64_t measure = 0;
        bool operator==(const FitKey&) const = default;
    };
    struct Fit {
        FitKey key;
        float size = 0.f;
    };
    static constexpr std::uint64_t kNoMeasurer = ~std::uint64_t{0};

    bool wraps() const { return horizontalOverflow_ == HorizontalWrapMode::Wrap; }
    // The text or its faces changed: new runs, a new best fit and a new layout.
    void textChanged();
    float searchBestFit(const Rect& r) const;
    // The size drawn in the box `r` (the drawing pass has the rectangle at hand).
    float displayedFontSize(const Rect& r) const;

    std::string text_;
    float fontSize_ = 24.f;
    TextAlign alignment_ = TextAlign::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    bool richText_ = true;
    bool bestFit_ = false;
    float bestFitMin_ = 10.f;
    float bestFitMax_ = 40.f;
    bool bold_ = false;
    bool italic_ = false;
    Color shadow_{0.f, 0.f, 0.f, 0.f};
    Vec2 shadowOffset_{};

    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
    mutable Color runsBase_{};
    std::uint64_t textVersion_ = 0;
    mutable std::optional<Fit> fit_;
};

} // namespace engine::ui
