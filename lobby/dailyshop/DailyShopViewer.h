#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class AbsDailyShopElement;
struct DailyShop;
class DailyShopController;
class InfoEquipDailyShopController;

// The daily shop's view: one cell per offer slot (cell i shows record i), the countdown to
// midnight, the paid re-draw and the information popup.
class DailyShopViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtTimeCountDown, txtPriceRefresh;
    engine::Ref<engine::ui::Button> btnRefresh;
    engine::Ref<InfoEquipDailyShopController> infoEquipController;
    std::vector<engine::Ref<AbsDailyShopElement>> listDailyShopElements;
    engine::Ref<DailyShopController> controller;

    void InitConstant(DailyShopController& owner);
    AbsDailyShopElement* Cell(int index) const;
    void SetStateDailyShop(int index, bool shown);
    // Fills a shown cell with its slot's offer.
    void SetOffer(int index, const DailyShop& slot, int id, const std::string& icon, bool bought);
    void SetStatePurchare(int index, bool bought);
    void SetPriceRefresh(int price);
    // "HH:mm:ss"; never below zero.
    void SetTimeCountDown(engine::TimeSpan left);
    void OpenInfoEquipment(int id);
    void Refresh();
};
