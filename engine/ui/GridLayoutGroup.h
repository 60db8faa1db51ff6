#pragma once

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled from startCorner along startAxis. Without a constraint
// as many columns (or rows) fit as the rectangle allows; the block of cells is aligned by
// childAlignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing);
    GridCorner startCorner() const { return startCorner_; }
    void setStartCorner(GridCorner corner);
    GridAxis startAxis() const { return startAxis_; }
    void setStartAxis(GridAxis axis);
    GridConstraint constraint() const { return constraint_; }
    void setConstraint(GridConstraint constraint);
    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int count);

    void setLayoutAlongAxis(int axis) override;

protected:
    Totals totalsAlongAxis(int axis) const override;

private:
    Vec2 cellSize_{100.f, 100.f};
    Vec2 spacing_{};
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine::ui
