#pragma once

#include "engine/core/Component.h"

// Keeps a row of HUD panels or controls in one piece on every screen shape: the row spans the
// screen's width, but never less than `naturalWidth` canvas units; on a narrower screen (a 4:3
// tablet, a square window) the whole row shrinks to fit instead of letting its parts overlap.
// The row's object is anchored at a left corner of its parent, pivot there too.
class HudRowFit final : public engine::Component {
public:
    float naturalWidth = 0.f;

    void update() override;
};
