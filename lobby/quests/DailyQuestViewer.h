/*
 * Declares the daily-quest list view, which leaves making, ordering and scrolling its rows to
 * QuestRows.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "lobby/quests/QuestRows.h"

#include <functional>

namespace engine {
class Object;
}
namespace engine::ui {
class ScrollRect;
}
class DailyQuestAllElement;
class DailyQuestController;
class DailyQuestElement;

// The daily-quest list: a row per quest of the day, and the clear-all row.
class DailyQuestViewer final : public engine::Component {
public:
    engine::Ref<DailyQuestAllElement> questAll;
    // Makes one row under the parent; set it before InitConstant, which copies it into rows.
    std::function<DailyQuestElement&(engine::Object& parent)> jobElement;
    // Without this parent, rows is never initialised.
    engine::Ref<engine::Object> transElementParent;
    engine::Ref<engine::ui::ScrollRect> myScrollRect;

    void InitConstant(DailyQuestController& owner);
    // Falls back to the list's own position when the row does not exist.
    engine::Vec3 GetTranformReward(int index) const { return rows.RewardAt(index, transform().position()); }
    void SetProgressAll(int current, int needed, bool claimedToday);
    void Refresh() { rows.ToTop(myScrollRect); }

    QuestRows<DailyQuestElement, DailyQuestController> rows;
};
