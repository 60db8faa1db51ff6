/*
 * Takes the text on its own object, then runs the base set-up.
 */
#include "foundation/core/ui/counters/SimpleDataShowString.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void SimpleDataShowString::Init(const GameDatabase& gameDatabase) {
    txtShow = object().getComponent<engine::ui::Text>();
    SimpleDataUIShow::Init(gameDatabase);
}
