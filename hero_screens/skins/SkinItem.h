#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

struct Skin;

// The looks of a skin cell.
enum class StateSkin : int { SELECT = 1, SELECTED = 2, UNLOCK = 3, CLAIM = 4 };

// One cell of the skin list: the avatar and one of four looks: wear it, worn, locked (the
// avatar greyed), or claimable. Locked cells go behind the unlocked ones.
class SkinItem final : public engine::Component {
public:
    int idSkin = 0;
    int idHero = 0;
    const Skin* skin = nullptr;
    engine::Ref<engine::ui::Image> iSkin;
    engine::Ref<engine::ui::Button> btnSelect, btnInfo, btnClaim;
    engine::Ref<engine::Object> goSelected, goSelect, goUnlock, goClaim, goHighlight;

    // A locked skin whose condition is met: every listed piece owned (an empty list counts as
    // all), or enough videos watched. Gem skins and other conditions are bought, not claimed.
    static bool CanClaim(const Skin& record);
    bool CanClaim() const;

    void InitFirst();
    void Init(const Skin& record, int hero);
    void OnClickSelect();
    void OnClickInfo();
    // Refused, with the error sound, unless the skin is claimable.
    void OnClickClaim();
    void OnSelectedSkin();
    void OnUnlockSkin(int id);
    void SetStateSkin(int hero, int id);
    void SetStateBtn(StateSkin state);
    void SetIconSkin(const std::string& sprite);

private:
    engine::Listening listening_;
};
