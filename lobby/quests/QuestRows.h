#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CellList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <vector>

// The rows of a quest panel (achievements, daily quests): made on demand from the row template,
// each set up once with its index and the panel, reordered for the player, scrolled to the top.
template <typename Row, typename Panel>
class QuestRows final {
public:
    using Make = std::function<Row&(engine::Object& parent)>;

    void Init(engine::Object* content, Make make, Panel& panel) {
        if (!content) return;
        rows_.init(*content, [this, make = std::move(make), owner = engine::Ref<Panel>(&panel)](engine::Object& parent) -> Row& {
            Row& row = make(parent);
            if (Panel* p = owner.get()) row.InitConstant(rows_.made(), *p);
            return row;
        });
    }
    void Refill(int count, const std::function<void(Row& row, int index)>& fill) { rows_.refill(count, fill); }
    Row* At(int index) const { return rows_.at(index); }
    int Count() const { return rows_.shown(); }
    // The rows by index, top first.
    void Order(const std::vector<int>& order) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (Row* row = At(order[i])) row->transform().setSiblingIndex(static_cast<int>(i));
        }
    }
    // Where a row's reward flies from.
    engine::Vec3 RewardAt(int index, engine::Vec3 fallback) const {
        const Row* row = At(index);
        return row ? row->GetTranReward() : fallback;
    }
    static void ToTop(const engine::Ref<engine::ui::ScrollRect>& scroll) {
        if (engine::ui::ScrollRect* s = scroll.get()) s->setVerticalNormalizedPosition(1.f);
    }

private:
    engine::ui::CellList<Row> rows_;
};
