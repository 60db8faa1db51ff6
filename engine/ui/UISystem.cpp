/*
 * Keeps the lists of live canvases and layout groups and connects them to the renderer through
 * replaceable function hooks. Registration and hook changes feed one dirty flag, which
 * rebuildLayouts consumes. Drawing goes through two contributors, one per stage, that sort the
 * canvases afresh and draw those whose pass belongs to the stage. The same sorted list serves hit
 * testing, so what is drawn on top is also hit first.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace engine::ui {

UISystem::UISystem() {
    spriteResolver_ = [](std::string_view name) { return Sprites::get(std::string(name)); };
    sortingLayerResolver_ = [](std::string_view name) { return SortingLayers::index(std::string(name)); };
    RenderSystem& render = Runtime::current().system<RenderSystem>();
    render_ = &render;
    // The backend is asked for at each measurement rather than stored, so a replaced backend is
    // used from the next call on.
    setTextMeasurer([&render](const std::vector<TextRun>& runs, float fontSize, float wrapWidth) {
        return render.backend().measureText(runs, fontSize, wrapWidth);
    });
    // Looked up at draw time: the two systems are torn down together, in no fixed order.
    for (DrawStage stage : {DrawStage::World, DrawStage::Overlay}) {
        render.addContributor(
            [stage](DrawList& list) {
                if (UISystem* ui = UISystem::find()) ui->appendDrawCommands(list, stage);
            },
            stage);
    }
}

UISystem* UISystem::find() { return Runtime::exists() ? Runtime::current().findSystem<UISystem>() : nullptr; }

UISystem& UISystem::get() { return Runtime::current().system<UISystem>(); }

void markLayoutDirty() {
    if (UISystem* ui = UISystem::find()) ui->markLayoutDirty();
}

// Raising the generation tells holders of cached sprites to look them up again, and the dirty flag
// is set because a different sprite may change a layout.
void UISystem::setSpriteResolver(SpriteResolver resolver) {
    spriteResolver_ = std::move(resolver);
    ++resolverGeneration_;
    layoutDirty_ = true;
}

std::shared_ptr<const Sprite> UISystem::resolveSprite(std::string_view name) const {
    return spriteResolver_ ? spriteResolver_(name) : nullptr;
}

void UISystem::setTextMeasurer(TextMeasurer measurer) {
    textMeasurer_ = std::move(measurer);
    ++measurerGeneration_;
    layoutDirty_ = true;
}

std::uint64_t UISystem::textMeasureGeneration() const {
    // The measurer's count fills the upper 32 bits and the backend's the lower: counts 2 and 5
    // give 2 * 2^32 + 5 = 8589934597. The cast has to come before the shift, since shifting a
    // 32-bit value by 32 is undefined.
    return static_cast<std::uint64_t>(measurerGeneration_) << 32 | render_->backendGeneration();
}

Vec2 UISystem::measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) const {
    return textMeasurer_ ? textMeasurer_(runs, fontSize, wrapWidth) : approximateTextSize(runs, fontSize, wrapWidth);
}

void UISystem::setSortingLayerResolver(SortingLayerResolver resolver) { sortingLayerResolver_ = std::move(resolver); }

int UISystem::sortingLayerValue(std::string_view name) const {
    return sortingLayerResolver_ ? sortingLayerResolver_(name) : 0;
}

void UISystem::registerCanvas(Canvas& canvas) {
    // Registering twice keeps the first number and place. A canvas that leaves and returns gets a
    // new, higher number, so it then comes after those it ties with.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    canvas.registration_ = ++nextRegistration_;
    canvases_.push_back(&canvas);
    layoutDirty_ = true;
}

void UISystem::unregisterCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    layoutDirty_ = true;
}

CanvasSortKey UISystem::sortKey(const Canvas& canvas) const {
    CanvasSortKey key;
    key.pass = canvas.drawPass();
    key.registration = canvas.registration();
    // Pass 0 sorts by the named layer and then by sortingOrder. In other passes sortingOrder goes
    // into the layer field and order stays 0, so layer names play no part there.
    if (key.pass == 0) {
        key.layer = sortingLayerValue(canvas.sortingLayerName());
        key.order = canvas.sortingOrder();
    } else {
        key.layer = canvas.sortingOrder();
    }
    return key;
}

std::vector<const Canvas*> UISystem::sortedCanvases() const {
    std::vector<std::pair<CanvasSortKey, const Canvas*>> keyed;
    for (const Canvas* c : canvases_) {
        // Keys are worked out once here, so the layer resolver is not called again for every
        // comparison of the sort.
        if (c->sortsOnItsOwn()) keyed.emplace_back(sortKey(*c), c);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const CanvasSortKey &x = a.first, &y = b.first;
        if (x.pass != y.pass) return x.pass < y.pass;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        // std::sort does not keep equal elements in place, so the registration number settles
        // ties: of two overlay canvases with order 5, number 3 is drawn before number 7, which
        // ends up on top.
        return x.registration < y.registration;
    });
    std::vector<const Canvas*> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

void UISystem::registerLayoutGroup(LayoutGroup& group) {
    if (std::find(layoutGroups_.begin(), layoutGroups_.end(), &group) == layoutGroups_.end()) {
        layoutGroups_.push_back(&group);
    }
    layoutDirty_ = true;
}

void UISystem::unregisterLayoutGroup(LayoutGroup& group) { std::erase(layoutGroups_, &group); }

// Has a side effect: it stores the new screen size, so one resize is reported once. The stored
// size starts at 0 by 0, which makes the first real size count as a change. Groups are asked only
// until one reports a change.
bool UISystem::layoutInputsChanged() {
    bool changed = false;
    if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) {
        screenWidth_ = Screen::width();
        screenHeight_ = Screen::height();
        changed = true;
    }
    for (const LayoutGroup* group : layoutGroups_) {
        if (changed) break;
        changed = group->childrenChanged();
    }
    return changed;
}

void UISystem::rebuildLayouts() {
    // The check runs even when the flag is already set; otherwise the new screen size would stay
    // unrecorded and cause a second rebuild on the next call.
    if (layoutInputsChanged()) layoutDirty_ = true;
    if (!layoutDirty_) return;
    // The roots are copied out first, so a change to canvases_ during a rebuild does not
    // invalidate the loop's iterators.
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (c->isRootCanvas()) roots.push_back(c);
    }
    for (Canvas* c : roots) rebuildLayout(c->object());
    // Every group takes a fresh record of its children, including those the check above did not
    // reach.
    for (LayoutGroup* group : layoutGroups_) group->rememberChildren();
    // Cleared last, so marks set by the rebuild's own changes are dropped and do not start another
    // rebuild every frame.
    layoutDirty_ = false;
}

void UISystem::appendDrawCommands(DrawList& list) const {
    for (DrawStage stage : {DrawStage::World, DrawStage::Overlay}) appendDrawCommands(list, stage);
}

void UISystem::appendDrawCommands(DrawList& list, DrawStage stage) const {
    for (const Canvas* c : sortedCanvases()) {
        const CanvasSortKey key = sortKey(*c);
        // True when both sides agree: pass 0 goes to World and any other pass to Overlay, so each
        // canvas is drawn in exactly one stage.
        if ((key.pass == 0) == (stage == DrawStage::World)) drawCanvas(*c, key, list);
    }
}

} // namespace engine::ui
