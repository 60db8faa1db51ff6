/*
 * Derives a grid's cell size from the space left after padding and spacing, then writes it to the
 * layout group. The first enable and each Refresh start a routine that waits and then calls
 * CalculateGrid, which can also be called directly for an immediate result. The computed width,
 * height and size stay in the fields afterwards.
 */
#include "foundation/core/ui/GridFitsize.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/core/helpers/CoroutineUtil.h"

#include <algorithm>

void GridFitsize::onEnable() {
    if (!rectTransform) rectTransform = getComponent<engine::ui::RectTransform>();
    if (!gridLayout) gridLayout = getComponent<engine::ui::GridLayoutGroup>();
    // Later enables keep the cell size already set; call Refresh when the rectangle or the counts
    // change.
    if (!firstEnable_) return;
    firstEnable_ = false;
    Refresh();
}

void GridFitsize::Refresh() {
    if (isActiveAndEnabled()) startRoutine(SettleThenCalculate());
}

// Real time: a list shown over a paused game still lays out.
engine::Routine GridFitsize::SettleThenCalculate() {
    co_await CoroutineUtil::WaitForRealSeconds(kSettleSeconds);
    CalculateGrid();
}

void GridFitsize::CalculateGrid() {
    engine::ui::RectTransform* rect = rectTransform.get();
    engine::ui::GridLayoutGroup* grid = gridLayout.get();
    if (!rect || !grid) return;
    // Only the count that will be a divisor is checked, and the ratio only when it is in use.
    // Returning here leaves both the cells and the scroll position as they were.
    if ((Isvertical ? column : row) < 1 || (usingRatio && ratio <= 0.f)) {
        engine::Log::warning("GridFitsize on ", object().name(), ": ", column, " columns, ", row, " rows and ratio ",
                             ratio, " give no cell size; keeping ", grid->cellSize().x, "x", grid->cellSize().y);
        return;
    }
    const engine::ui::Padding& padding = grid->padding();
    engine::Vec2 cell;
    if (Isvertical) {
        // With a rectangle 420 wide, 2 columns, spacing 20 and no padding, 400 is left and each
        // cell is 200 across.
        width = rect->width() - grid->spacing().x * static_cast<float>(column - 1) - padding.left - padding.right;
        const float across = width / static_cast<float>(column);
        if (CellSquare) {
            size = std::min(across, FixedHeight);
            cell = {size, size};
        } else {
            // The ratio is width over height in both directions: 200 across at ratio 2 gives a
            // height of 100 here, and the horizontal branch multiplies instead.
            cell = {across, usingRatio ? width / (ratio * static_cast<float>(column)) : FixedHeight};
        }
    } else {
        height = rect->height() - grid->spacing().y * static_cast<float>(row - 1) - padding.top - padding.bottom;
        const float along = height / static_cast<float>(row);
        if (CellSquare) {
            size = std::min(along, FixedWidth);
            cell = {size, size};
        } else {
            cell = {usingRatio ? ratio * along : FixedWidth, along};
        }
    }
    grid->setCellSize(cell);
    engine::Object* parent = object().parent();
    engine::ui::ScrollRect* scroll = parent ? parent->getComponentInParent<engine::ui::ScrollRect>(true) : nullptr;
    if (engine::ui::RectTransform* content = scroll ? scroll->content() : nullptr) {
        content->setAnchoredPosition(Isvertical ? engine::Vec2{0.f, -1000.f} : engine::Vec2{1000.f, 0.f});
    }
}
