#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// The cells of one list or grid, made on demand by one builder and kept for reuse: refill(n)
// makes the cells it is short of, fills the first n in order, shows them and hides the rest,
// so a list shown again reuses what it made. Cell is the component on each cell's root.
//     cells_.init(*content, [](Object& parent) -> ChestRewardElement& { return BuildCard(parent); });
//     cells_.refill(static_cast<int>(rewards.size()), [&](ChestRewardElement& card, int i) { card.Init(...); });
template <typename Cell>
class CellList final {
public:
    using Make = std::function<Cell&(Object& parent)>;
    using Fill = std::function<void(Cell& cell, int index)>;

    void init(Object& content, Make make) {
        content_ = &content;
        make_ = std::move(make);
    }

    void refill(int count, const Fill& fill) {
        Object* content = content_.get();
        if (!content || !make_) return;
        std::erase_if(cells_, [](const Ref<Cell>& cell) { return !cell; });
        while (static_cast<int>(cells_.size()) < count) cells_.emplace_back(&make_(*content));
        for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
            Cell& cell = *cells_[static_cast<std::size_t>(i)];
            const bool used = i < count;
            // Filled before it shows, so its enable handlers see its new content.
            if (used && fill) fill(cell, i);
            cell.object().setActive(used);
        }
        shown_ = count < 0 ? 0 : count;
    }

    // The shown cells in order.
    int shown() const { return shown_; }
    int made() const { return static_cast<int>(cells_.size()); }
    Cell* at(int index) const {
        return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(index)].get()
                                                                      : nullptr;
    }

private:
    Ref<Object> content_;
    Make make_;
    std::vector<Ref<Cell>> cells_;
    int shown_ = 0;
};

} // namespace engine::ui
