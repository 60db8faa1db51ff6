/*
 * Chooses the sprite an image shows and turns its rectangle, slice and fill settings into quads or
 * a polygon on the draw context. A sprite set directly is used as it is; a name is resolved
 * through the UI system when first needed and the result kept until the resolver's generation
 * changes. Setting either source clears the other together with that kept result. The cutting is
 * left to the geometry helpers, and populate only picks one by image type.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine::ui {

std::shared_ptr<const Sprite> Image::sprite() const {
    if (sprite_ || spriteName_.empty()) return sprite_;
    const UISystem* ui = UISystem::find();
    if (!ui) return nullptr;
    // The flag, not the pointer, records that a lookup was made, so a name that resolved to null
    // is not looked up again until the generation changes.
    if (!resolvedOnce_ || resolvedGeneration_ != ui->spriteResolverGeneration()) {
        resolved_ = ui->resolveSprite(spriteName_);
        resolvedGeneration_ = ui->spriteResolverGeneration();
        resolvedOnce_ = true;
    }
    return resolved_;
}

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    spriteName_.clear();
    resolved_.reset();
    resolvedOnce_ = false;
    markLayoutDirty();
}

void Image::setSpriteName(std::string name) {
    sprite_.reset();
    spriteName_ = std::move(name);
    resolved_.reset();
    resolvedOnce_ = false;
    markLayoutDirty();
}

void Image::setFillAmount(float amount) { fillAmount_ = math::clamp01(amount); }

void Image::setPixelsPerUnitMultiplier(float value) {
    if (value <= 0.f) {
        Log::warning("image '", object().name(), "': pixels per unit multiplier must be positive; kept ",
                     pixelsPerUnitMultiplier_);
        return;
    }
    pixelsPerUnitMultiplier_ = value;
}

void Image::setTextureOffset(Vec2 offset) {
    auto wrap = [](float v) {
        if (!std::isfinite(v)) return 0.f;
        // -0.25 becomes 0.75 and 2.25 becomes 0.25. A tiny negative such as -1e-9 rounds to
        // exactly 1 here, so the next line folds it to 0 to keep the range half open.
        float w = v - std::floor(v);
        return w >= 1.f ? 0.f : w;
    };
    textureOffset_ = {wrap(offset.x), wrap(offset.y)};
}

void Image::setNativeSize() {
    if (auto s = sprite()) rectTransform().setSizeDelta(s->pixelSize);
}

float Image::preferredSize(int axis) const {
    auto s = sprite();
    return s ? axisOf(s->pixelSize, axis) : 0.f;
}

void Image::populate(UIDrawContext& context) const {
    Color c = drawColor(context.alpha());
    if (c.a <= 0.f) return;
    auto s = sprite();
    Rect r = context.rect();
    // Sliced images keep the full rectangle, since their borders hold their size while the middle
    // stretches. The height test keeps the ratio below from dividing by zero.
    if (preserveAspect_ && type_ != ImageType::Sliced && s && s->pixelSize.y > 0.f) {
        r = ui::preserveAspect(r, s->pixelSize.x / s->pixelSize.y, rectTransform().pivot());
    }
    switch (type_) {
    case ImageType::Sliced:
        // Without a sprite or a positive border there is nothing to slice, and the image falls
        // through to the plain quad at the end.
        if (s && (s->border[0] > 0.f || s->border[1] > 0.f || s->border[2] > 0.f || s->border[3] > 0.f)) {
            for (const ImageQuad& q : slicedQuads(r, s->pixelSize, s->border, pixelsPerUnitMultiplier_)) {
                context.quad(q.rect, q.uvMin, q.uvMax, c, s, grey());
            }
            return;
        }
        break;
    case ImageType::Filled:
        if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
            if (auto q = linearFill(r, fillMethod_, fillOrigin_, fillAmount_)) {
                context.quad(q->rect, q->uvMin, q->uvMax, c, s, grey());
            }
        } else if (auto p = radialFill(r, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_)) {
            context.polygon(p->points, std::move(p->uvs), c, s, grey());
        }
        return;
    case ImageType::Simple:
        break;
    }
    context.quad(r, textureOffset_, textureOffset_ + textureScale_, c, s, grey());
}

} // namespace engine::ui
