#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/LayoutSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace engine::ui {

// A sprite (or, without one, a plain quad of its colour) stretched over the rectangle, sliced
// by the sprite's nine-slice borders, or partly filled for bars, timers and cool-downs.
class Image final : public Graphic, public ILayoutSource {
public:
    std::shared_ptr<const Sprite> sprite() const;
    void setSprite(std::shared_ptr<const Sprite> sprite);
    // Looked up through the UI system's sprite resolver when drawn.
    void setSpriteName(std::string name);
    const std::string& spriteName() const { return spriteName_; }

    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    // An OriginHorizontal, OriginVertical, Origin90, Origin180 or Origin360 value, by method.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool value) { preserveAspect_ = value; }
    // Sprite pixels per canvas unit for slice borders.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void setPixelsPerUnitMultiplier(float value);

    // Scrolls a simple image's texture inside its rectangle, repeating it (backgrounds on a
    // canvas, as sprite renderers do). The offset is kept wrapped into [0, 1) on each axis, so a
    // background scrolled for hours keeps its precision; the scale is the number of repeats.
    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 offset);
    Vec2 textureScale() const { return textureScale_; }
    void setTextureScale(Vec2 scale) { textureScale_ = scale; }

    // Sizes the rectangle to the sprite's pixel size.
    void setNativeSize();

    void populate(UIDrawContext& context) const override;
    float minSize(int /*axis*/) const override { return 0.f; }
    float preferredSize(int axis) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    std::string spriteName_;
    mutable std::shared_ptr<const Sprite> resolved_;
    mutable std::uint32_t resolvedGeneration_ = 0;
    mutable bool resolvedOnce_ = false;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.f;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.f;
    Vec2 textureOffset_{};
    Vec2 textureScale_{1.f, 1.f};
};

} // namespace engine::ui
