#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class GridLayoutGroup;
class RectTransform;
} // namespace engine::ui

// Fits a grid's cells to its rectangle: column cells of a vertical grid share its width, row
// cells of a horizontal one its height, square or at a fixed or proportional other side. It
// computes a short moment after it is first shown (and after Refresh), once the layout around
// it has settled, and then scrolls the list it is in back to its start.
class GridFitsize final : public engine::Component {
public:
    static constexpr float kSettleSeconds = 0.1f;

    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::GridLayoutGroup> gridLayout;
    bool Isvertical = true;
    int column = 2;
    int row = 1;
    bool CellSquare = false;
    float FixedHeight = 50.f;
    float FixedWidth = 100.f;
    bool usingRatio = false;
    float ratio = 1.f;
    // Computed.
    float width = 0.f;
    float height = 0.f;
    float size = 0.f;

    void Refresh();
    void CalculateGrid();

    void onEnable() override;

private:
    engine::Routine SettleThenCalculate();

    bool firstEnable_ = true;
};
