#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {
class RectTransform;
}

// Keeps a row of HUD panels or controls in one piece on every screen shape: the row spans the
// screen's width, but never less than `naturalWidth` canvas units; on a narrower screen (a 4:3
// tablet) the whole row shrinks to fit instead of letting its parts overlap. A row that would
// shrink below `wrapScale` (a square window, whose texts would read too small) moves its
// `wrapped` panel onto a second line instead, at `wrappedAt`, and moves what hangs under the row
// (`below`) down by `lineDrop`; only then `wrappedWidth` has to fit. The row's object is anchored
// at a left corner of its parent, pivot there too.
class HudRowFit final : public engine::Component {
public:
    float naturalWidth = 0.f;

    // No wrap unless a panel is given.
    float wrapScale = 0.9f;
    float wrappedWidth = 0.f;
    engine::Ref<engine::ui::RectTransform> wrapped;
    engine::Vec2 wrappedAt{};
    float lineDrop = 0.f;
    std::vector<engine::Ref<engine::ui::RectTransform>> below;

    void update() override;

private:
    void setWrapped(bool on);

    bool isWrapped_ = false;
    engine::Vec2 inLine_{};
    std::vector<engine::Vec2> belowAt_;
};
