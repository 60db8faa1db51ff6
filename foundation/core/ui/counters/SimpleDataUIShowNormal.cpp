/*
 * Counts the text from the last value drawn to the one now stored, for its own kind only.
 */
#include "foundation/core/ui/counters/SimpleDataUIShowNormal.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/save/PlayerPrefManager.h"

void SimpleDataUIShowNormal::Init(const GameDatabase& gameDatabase) {
    // Comes first because the base Init calls UpdateData, which needs the text.
    txtShowValue = object().getComponent<engine::ui::Text>();
    SimpleDataUIShow::Init(gameDatabase);
}

void SimpleDataUIShowNormal::UpdateData(USER_DATA_SIMPLE kind) {
    if (kind != typeShow || !txtShowValue) return;
    const int value = PlayerPrefManager::GetDataUserSimple(kind, 0);
    CountUp(txtShowValue, valueLast, value);
    valueLast = value;
}
