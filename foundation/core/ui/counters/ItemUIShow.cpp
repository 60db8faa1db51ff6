/*
 * Ties a potion counter to the save layer: start subscribes to UpdateDataItem, and a notice of the
 * counter's own kind reads the amount held and runs the text to it from the last one shown. Until
 * Init has set isInit, onEnable draws nothing.
 */
#include "foundation/core/ui/counters/ItemUIShow.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

void ItemUIShow::Init(const GameDatabase& gameDatabase) { gameDatabase_ = &gameDatabase; }

void ItemUIShow::start() { listening_.on(PlayerPrefManager::UpdateDataItem, this, &ItemUIShow::UpdateDataItem); }

void ItemUIShow::onEnable() {
    if (isInit) UpdateDataItem(itemType);
}

void ItemUIShowNormal::Init(const GameDatabase& gameDatabase) {
    // Taken before the first UpdateDataItem, which returns at once without a text.
    txtShowValue = object().getComponent<engine::ui::Text>();
    ItemUIShow::Init(gameDatabase);
    UpdateDataItem(itemType);
    isInit = true;
}

void ItemUIShowNormal::UpdateDataItem(ITEM_TYPE kind) {
    const DataController* root = DataController::Instance();
    // An early return leaves valueLast alone, so the next draw still counts from the last amount
    // shown.
    if (kind != itemType || !txtShowValue || !root) return;
    const int value = root->UserProfile().dataPlayer().itemAmounts.get(kind, 0);
    SimpleDataUIShow::CountUp(txtShowValue, valueLast, value);
    valueLast = value;
}
