/*
 * Draws a value over its maximum, reading both from the profile whichever of them changed.
 */
#include "foundation/core/ui/counters/SimpleDataUIShowWithMax.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

void SimpleDataUIShowWithMax::Init(const GameDatabase& gameDatabase) {
    txtShowValue = object().getComponent<engine::ui::Text>();
    SimpleDataUIShow::Init(gameDatabase);
}

void SimpleDataUIShowWithMax::UpdateData(USER_DATA_SIMPLE kind) {
    if ((kind != typeShow && kind != typeMax) || !txtShowValue) return;
    const DataController* data = DataController::Instance();
    if (!data) return;
    const UserProfileController& profile = data->UserProfile();
    // Asks for typeShow, not kind, which may name the maximum. If only the maximum changed, from
    // and to are equal and the count lasts 0 seconds.
    const int value = profile.GetQuantitySimpleData(typeShow);
    CountUp(txtShowValue, valueLast, value, profile.GetQuantitySimpleData(typeMax));
    valueLast = value;
}
