#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ClaimDailyLoginController;
class DailyItem;
class DailyLoginController;
struct DailyLogin;

// The login calendar's view: one day cell per record under its row, and the claim popup.
class DailyLoginViewer final : public engine::Component {
public:
    // Components 184, 184, 184 on a 0-to-1 scale with alpha 256: it renders opaque white.
    static constexpr engine::Color COLOR_TEXT_CLAIM{184.f, 184.f, 184.f, 256.f};

    // Makes a day cell under its parent.
    std::function<DailyItem&(engine::Object& parent)> itemElement;
    engine::Ref<engine::Object> transElementParent;
    engine::Ref<engine::ui::Button> btnClose;
    // The panel's own claim button, for today's cell, and its caption.
    engine::Ref<engine::ui::Button> btnClaim;
    engine::Ref<engine::ui::Text> txtClaim;
    engine::Ref<ClaimDailyLoginController> claimController;
    std::vector<engine::Ref<DailyItem>> listItemElements;
    engine::Ref<DailyLoginController> controller;

    void InitConstant(DailyLoginController& owner, int days);
    void SetDayCount(int index, int day);
    void SetItemNumber(int index, int amount);
    void SetItemImage(int index, const std::string& sprite);
    void SetRewarded(int index, bool claimed);
    void SetHightlight(int index, bool on);
    void SetStateClaim(int index, bool claimable);
    engine::Vec3 GetTransform(int index) const;
    void SetClaimable(bool claimable);
    void OpenPanelClaim(const DailyLogin& day, int stoneId);
    void OnClickClaim();

private:
    DailyItem* Cell(int index) const;
};
