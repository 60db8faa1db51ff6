/*
 * Connects the achievement panel's list, scroll view and row builder to QuestRows, which holds the
 * rows. The viewer itself only forwards calls.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "lobby/quests/QuestRows.h"

#include <functional>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class ScrollRect;
}
class QuestController;
class QuestElement;

// The achievement list: one row per achievement, made from the row template and kept.
class QuestViewer final : public engine::Component {
public:
    // Set this and the two references below before InitConstant, which passes the builder and the
    // list's content object on to the rows.
    std::function<QuestElement&(engine::Object& parent)> questElement;
    engine::Ref<engine::Object> transElementParent;
    engine::Ref<engine::ui::ScrollRect> myScrollRect;

    void InitConstant(QuestController& owner) { rows.Init(transElementParent.get(), questElement, owner); }
    engine::Vec3 GetTranformReward(int index) const { return rows.RewardAt(index, transform().position()); }
    void Refresh() { rows.ToTop(myScrollRect); }

    QuestRows<QuestElement, QuestController> rows;
};
