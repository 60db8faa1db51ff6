#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <string_view>

class CounterRegen;
class UserProfileController;

// Energy regeneration: one unit every two minutes up to the cap, counted on the device clock
// by a CounterRegen, so the time the game was closed counts too. Whether a count-down runs is
// kept in the store and follows every energy write: it starts when energy falls below the cap
// and stops when it reaches it. Kept across scene loads with the app root.
class EnergyRegener final : public engine::Component {
public:
    static constexpr std::string_view keyRegen = "KEY_REGEN_ENERGY";
    static constexpr std::string_view keyCheckIsCounter = "KEY_CHECK_IS_COUNTER";
    // The period of one unit, the same constant as the energy notices and the shop use.
    static constexpr engine::TimeSpan timeSpan{GameConst::FUEL::TIME_COUNTER_FUEL * engine::TimeSpan::TicksPerMinute};

    // Starts counting and follows the profile's energy writes from now on.
    void Init(UserProfileController& profile);

    // True while energy is below its cap and a count-down runs.
    bool IsCounter() const;
    void SetIsCounter(bool value);

    void OnRegenDone(int amountRegen, bool isDoneInGame);
    void UpdateStateFuel(USER_DATA_SIMPLE userSimpleData);
    // Once a second: the time to the next unit, while counting.
    void UpdateEachSecond();
    // Going to the background: a notice for when energy will be full.
    void ApplicationPause();

    CounterRegen* counter() const { return counter_.get(); }

    void onDestroy() override;

private:
    engine::Ref<UserProfileController> profile_;
    engine::Ref<CounterRegen> counter_;
};
