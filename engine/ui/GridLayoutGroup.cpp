/*
 * Places children in equal cells and reports the size the grid needs. totalsAlongAxis gives the
 * width or height for a column or row count, and setLayoutAlongAxis works out the whole grid on
 * each call but writes one axis of the children. Both take their counts from the constraint or,
 * when flexible, from the cells that fit the rectangle. Most setters just store a value and mark
 * the layout dirty.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {
namespace {

// Division rounded up for counts: 7 children in 3 columns need 3 rows, and 0 children need 0.
int ceilDiv(int a, int b) { return b > 0 ? a / b + (a % b > 0 ? 1 : 0) : a; }

// Cells of the given size and spacing that fit in the space (at least one).
int cellsThatFit(float space, float cell, float spacing) {
    // Cells that take no room would divide by zero or less; INT_MAX stands for "no limit", and the
    // layout clamps it to the child count.
    if (cell + spacing <= 0.f) return INT_MAX;
    // The last cell needs no spacing after it, hence the extra spacing in the sum: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding errors from losing an
    // exact fit.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

} // namespace

void GridLayoutGroup::setCellSize(Vec2 size) {
    if (size == cellSize_) return;
    cellSize_ = size;
    markLayoutDirty();
}

void GridLayoutGroup::setSpacing(Vec2 spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    markLayoutDirty();
}

void GridLayoutGroup::setStartCorner(GridCorner corner) {
    startCorner_ = corner;
    markLayoutDirty();
}

void GridLayoutGroup::setStartAxis(GridAxis axis) {
    startAxis_ = axis;
    markLayoutDirty();
}

void GridLayoutGroup::setConstraint(GridConstraint constraint) {
    constraint_ = constraint;
    markLayoutDirty();
}

void GridLayoutGroup::setConstraintCount(int count) {
    // The count becomes a divisor when children are placed, so it must stay at least 1.
    if (count < 1) {
        Log::warning("grid '", object().name(), "': constraint count ", count, " is below 1; kept ", constraintCount_);
        return;
    }
    constraintCount_ = count;
    markLayoutDirty();
}

LayoutGroup::Totals GridLayoutGroup::totalsAlongAxis(int axis) const {
    int count = static_cast<int>(rectChildren().size());
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint_ == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = ceilDiv(count, constraintCount_);
        } else {
            // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns, while the
            // minimum stays at one column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        auto width = [&](int columns) {
            return padding().horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
        };
        return {width(minColumns), width(preferredColumns), -1.f};
    }
    int rows = 0;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        rows = ceilDiv(count, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // The row count depends on the current width, so the horizontal axis has to be laid out
        // before the vertical totals are asked for.
        float width = ownRect().rect().width;
        rows = ceilDiv(count, cellsThatFit(width - padding().horizontal(), cellSize_.x, spacing_.x));
    }
    float height = padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    return {height, height, -1.f};
}

void GridLayoutGroup::setLayoutAlongAxis(int axis) {
    auto children = rectChildren();
    int count = static_cast<int>(children.size());
    // Besides saving work, this keeps the clamps below valid: std::clamp with bounds 1 and 0 is
    // undefined.
    if (count == 0) return;
    Vec2 size = ownRect().rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = ceilDiv(count, cellsX);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = ceilDiv(count, cellsY);
    } else {
        cellsX = cellsThatFit(size.x - padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = cellsThatFit(size.y - padding().vertical(), cellSize_.y, spacing_.y);
    }

    // Relies on the order of GridCorner: the remainder is 1 for the right corners, the quotient is
    // 1 for the lower ones.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    // The actual counts are the cells in use, so a part-filled grid is aligned by its real block.
    // With 4 children, 3 fixed columns and a vertical start axis, 2 go in each column and just 2
    // columns count.
    int perMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis_ == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, ceilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, ceilDiv(count, perMainAxis));
    }
    Vec2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                  static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    float start = startOffset(axis, axisOf(required, axis));
    float cell = axisOf(cellSize_, axis);
    float step = cell + axisOf(spacing_, axis);

    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the used block: with 3 columns, child 0 moves from column 0 to
        // column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        setChildAlongAxis(*children[i], axis, start + step * static_cast<float>(axis == 0 ? x : y), cell);
    }
}

} // namespace engine::ui
