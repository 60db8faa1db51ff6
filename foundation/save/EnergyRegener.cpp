/*
 * Ties a CounterRegen to the player's energy. Finished periods arrive in OnRegenDone, which pays
 * them through the profile; the profile's write comes back through the UpdateData relay to
 * UpdateStateFuel, which switches the stored counting flag. UpdateEachSecond shows the remaining
 * time only while that flag is set. Init must run first: until then both references are empty and
 * the handlers return without doing anything.
 */
#include "foundation/save/EnergyRegener.h"

#include "engine/prefs/Prefs.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/helpers/PushNotifications.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/save/CounterRegen.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/PlayerPrefsX.h"
#include "foundation/save/UserProfileController.h"

#include <algorithm>

void EnergyRegener::Init(UserProfileController& profile) {
    // A repeated call would otherwise create another counter and add the listener twice.
    if (counter_) return;
    profile_ = &profile;
    // The callback holds a Ref and tests it at each call instead of relying on a bare this.
    engine::Ref<EnergyRegener> self(this);
    counter_ = &CounterRegen::CreateACounter(
        std::string(keyRegen), timeSpan,
        [self](int amountRegen, bool isDoneInGame) {
            if (EnergyRegener* regener = self.get()) regener->OnRegenDone(amountRegen, isDoneInGame);
        },
        &transform());
    PlayerPrefManager::UpdateData.add(this, &EnergyRegener::UpdateStateFuel);
}

bool EnergyRegener::IsCounter() const { return PlayerPrefsX::GetInt(std::string(keyCheckIsCounter), 0) == 1; }

void EnergyRegener::SetIsCounter(bool value) { engine::Prefs::instance().setInt(std::string(keyCheckIsCounter), value ? 1 : 0); }

void EnergyRegener::OnRegenDone(int amountRegen, bool /*isDoneInGame*/) {
    UserProfileController* profile = profile_.get();
    if (!profile) return;
    const DataPlayer& data = profile->dataPlayer();
    if (data.isUnlimitedEnergy || data.fuel >= data.fuelMax) return;
    // Surplus units are dropped at the cap: with 28 of 30 and 5 units regenerated, min(5, 2) adds
    // 2. The test above keeps the difference above 0.
    profile->UpdateFuel(std::min(amountRegen, data.fuelMax - data.fuel));
}

void EnergyRegener::UpdateStateFuel(USER_DATA_SIMPLE userSimpleData) {
    UserProfileController* profile = profile_.get();
    if (!profile) return;
    const DataPlayer& data = profile->dataPlayer();
    if (userSimpleData == USER_DATA_SIMPLE::FUEL) {
        // The flag changes only when the cap is crossed. With a cap of 30, going from 30 to 25
        // starts a period; going on to 20 leaves the running period alone, so spending does not
        // delay the next unit.
        if (IsCounter()) {
            if (data.fuel >= data.fuelMax) {
                SetIsCounter(false);
                EventGlobalManager::Instance().OnStateCounterEnergyChange(false);
            }
        } else if (data.fuel < data.fuelMax) {
            SetIsCounter(true);
            // The first unit comes a full period after energy fell below the cap.
            if (CounterRegen* counter = counter_.get()) counter->ResetTimeSpan();
            EventGlobalManager::Instance().OnStateCounterEnergyChange(true);
        }
    } else if (userSimpleData == USER_DATA_SIMPLE::IS_UNLIMITED_ENERGY && IsCounter()) {
        SetIsCounter(false);
    }
}

void EnergyRegener::UpdateEachSecond() {
    CounterRegen* counter = counter_.get();
    if (!counter || !IsCounter()) return;
    const engine::TimeSpan remaining = counter->DeltaTimeSpan();
    // Zero is still shown; a negative remainder is not sent.
    if (remaining.ticks >= 0) EventGlobalManager::Instance().OnCounterShow(remaining);
}

// One notice, for when energy is full again: any other under the same id would replace it
// and announce another amount at the full-refill time.
void EnergyRegener::ApplicationPause() {
    const UserProfileController* profile = profile_.get();
    if (!profile || profile->dataPlayer().isUnlimitedEnergy) return;
    const int missing = profile->dataPlayer().fuelMax - profile->dataPlayer().fuel;
    if (missing <= 0) return;
    // Whole periods for each missing unit: 5 missing at two minutes each give 600 seconds.
    const double delaySeconds = static_cast<double>(missing) * timeSpan.totalSeconds();
    PushNotifications::Schedule(PushNotifications::Make(GameConst::PushNotification::ID_PUSH_FUEL, delaySeconds,
                                                        std::string(GameString::NOTI_FUEL_TITLE),
                                                        formatText(GameString::NOTI_FUEL_CONTENT, "Full")));
}

// The relay is static and outlives this component, so its listener has to be taken out here.
void EnergyRegener::onDestroy() { PlayerPrefManager::UpdateData.removeAllOf(this); }
