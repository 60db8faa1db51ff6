#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class DailyLoginController;

// One day cell of the login calendar: its number, reward, claimed mark and today's claim.
class DailyItem final : public engine::Component {
public:
    static constexpr const char* DAY_COUNT = "Day {0}";
    static constexpr const char* ITEM_COUNT = "{0}";

    engine::Ref<engine::ui::Text> txt_DayCount, txt_itemNumber;
    engine::Ref<engine::ui::Image> itemImage, bgImage;
    engine::Ref<engine::ui::Button> btnClaim;
    engine::Ref<engine::Object> rewarded, go_TodayClaim, hightlightItem;
    // The plate's tint waiting and claimed (the game's plates are tinted, not swapped).
    engine::Color colorBgWait = engine::Color::white(), colorBgRewarded = engine::Color::white();
    engine::Ref<DailyLoginController> controller;

    void InitConstant(DailyLoginController& owner);
    void SetDayCount(int day);
    void SetItemNumber(int amount);
    void SetItemImage(const std::string& sprite);
    void SetRewarded(bool claimed);
    void SetHightlight(bool on);
    void SetStateClaim(bool claimable);
    engine::Vec3 GetTransform() const;

private:
    void OnClickClaim();
};
