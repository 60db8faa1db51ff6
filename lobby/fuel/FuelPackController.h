#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/AbsExtraScreenController.h"
#include "foundation/data/ShopRecords.h"

#include <vector>

class FuelPackViewer;

// The energy shop (extra panel FUEL_PACK): energy packs for gems, with no cap at the maximum,
// one pack's energy for a video, and the countdown to the next regenerated point.
class FuelPackController : public AbsExtraScreenController {
public:
    std::vector<ShopFuel> lsShopFuel;
    engine::Ref<FuelPackViewer> fuelViewer;

    void InitFirst() override;
    void Init() override;

    void OnClickChange(int index, int id);
    void OnClickVideoRewardFuel(int index, int id);
    void UpdateDataSimple(USER_DATA_SIMPLE kind);
    void ShowTimeCountDown(engine::TimeSpan span);

    void start() override;

protected:
    virtual void SetUpFx(int indexFuel, int numberReward);
    // Where the energy flies to.
    virtual engine::Vec3 FlyInTarget() const;

private:
    engine::Listening listening_;
};
