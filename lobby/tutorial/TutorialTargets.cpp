/*
 * Turns a tutorial step's target data into a live object and tags that object with a TUT_ObjectTut
 * mark. Mark asks control for the object, which goes by equipment id, by a name search over the
 * whole scene, or by a walk below a named holder; the mark is then reused or added. Nothing is
 * cached here, so each call searches again.
 */
#include "lobby/tutorial/TutorialTargets.h"

#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "hero_screens/equipment/EquipItem.h"
#include "lobby/tutorial/TUT_ObjectTut.h"
#include "lobby/tutorial/TutorialSteps.h"

#include <string_view>

namespace {

bool pressable(const engine::Object& object) {
    return object.getComponent<engine::ui::Button>() || object.getComponent<engine::ui::Toggle>();
}

// The first active object of the name under the root, a control before a plain holder of the
// same name (a "Craft" group around its "Craft" button).
void findActive(engine::Object& root, std::string_view name, engine::Object*& first, engine::Object*& control) {
    // An inactive root cuts off its whole branch, and a control found earlier ends the rest of the
    // walk.
    if (control || !root.activeInHierarchy()) return;
    if (root.name() == name) {
        if (pressable(root)) {
            control = &root;
            return;
        }
        // The first plain match is kept as a fallback, and the walk goes on below it because the
        // button may be its child.
        if (!first) first = &root;
    }
    for (const auto& child : root.children()) findActive(*child, name, first, control);
}

bool inside(const engine::Object& object, std::string_view under) {
    if (under.empty()) return true;
    // Starts at the parent, so an object does not count as being inside itself.
    for (const engine::Object* at = object.parent(); at; at = at->parent()) {
        if (at->name() == under) return true;
    }
    return false;
}

engine::Object* equipCell(const TutorialTarget& target) {
    for (EquipItem* cell : engine::findObjectsOfType<EquipItem>()) {
        if (cell->idEquip != target.equipId || !inside(cell->object(), target.under)) continue;
        // A matching cell without its button is passed over, and the search goes on to the next
        // cell.
        if (engine::ui::Button* button = cell->btnEquip.get()) return &button->object();
    }
    return nullptr;
}

engine::Object* control(const TutorialTarget& target) {
    // A positive equipment id takes precedence, and the target's name is then ignored.
    if (target.equipId > 0) return equipCell(target);
    if (target.under.empty()) return engine::findObject(target.name);
    engine::Object* holder = engine::findObject(target.under);
    if (!holder) return nullptr;
    engine::Object* first = nullptr;
    engine::Object* pressed = nullptr;
    findActive(*holder, target.name, first, pressed);
    return pressed ? pressed : first;
}

} // namespace

namespace TutorialTargets {

TUT_ObjectTut* Mark(const TutorialTarget& target, int idTUT, int index) {
    engine::Object* found = control(target);
    if (!found) return nullptr;
    for (TUT_ObjectTut* mark : found->getComponents<TUT_ObjectTut>()) {
        // One object can carry marks for several overlays or steps, so both numbers must match.
        if (mark->idTUT == idTUT && mark->index == index) return mark;
    }
    TUT_ObjectTut& mark = found->addComponent<TUT_ObjectTut>();
    mark.idTUT = idTUT;
    mark.index = index;
    // The sides are written on a new mark; one found above keeps the sides it has.
    mark.isRight = target.isRight;
    mark.isTop = target.isTop;
    return &mark;
}

} // namespace TutorialTargets
