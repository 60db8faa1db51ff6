#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui

struct Equipment;

// The bar of the running craft above the forge's list: its piece, the time left and the share
// of the wait still to run, the craft-now price by the time left, and claim once it is done.
class CraftProcessing final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnProcessingDetail, btnCraftNow, btnClaim;
    engine::Ref<engine::ui::Text> txtPriceGetNow, txtTimeProgress;
    engine::Ref<engine::ui::Image> i_Equip, i_CountDownProgress;
    engine::Ref<engine::ui::CanvasGroup> canvasTextComplted, canvasHammer, canvasTextTime, canvasTextProcessing;
    const Equipment* equipment = nullptr;
    int gemPrice = 0;
    bool isCompletedCountDown = false;

    void InitFirst();
    void Init(const Equipment& record);
    void SetStateClaim(bool done);
    void SetStateCompletedCountDown(bool done);
    void update() override;

    void OnClickCraftNow();
    void OnClickClaim();
    void OnClickProcessingDetail();

private:
    // A craft now or a claim of the bar's piece, from here or from the popup: the bar goes.
    void OnCraftEquipmentNow(const Equipment& record);
    void OnCraftClaimCompleted(int id);

    engine::Listening listening_;
};
