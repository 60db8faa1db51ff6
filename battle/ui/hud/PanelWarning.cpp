/*
 * Finds the object for a warning type and shows it for a given time through a routine.
 */
#include "battle/ui/hud/PanelWarning.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <algorithm>

namespace {

// The reference is taken by value, so the suspended routine does not depend on ls_Warning, and it
// is resolved again after the wait because the object may be gone by then.
engine::Routine showFor(engine::Ref<engine::Object> target, float seconds) {
    if (engine::Object* o = target.get()) o->setActive(true);
    co_await engine::Wait::seconds(seconds);
    if (engine::Object* o = target.get()) o->setActive(false);
}

} // namespace

void PanelWarning::Warning(TYPE_WARNING typeWarning, float timeWarning) {
    const auto it = std::ranges::find(ls_Warning, typeWarning, &Warning::typeWarning);
    if (it == ls_Warning.end() || !it->go_Warning) return;
    startRoutine(showFor(it->go_Warning, timeWarning));
}
