#include "battle/ui/controls/AbsButtonCountDownController.h"
#include "battle/ui/controls/AbsButtonItemController.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/controls/ActionButtonControllers.h"
#include "battle/ui/controls/MoveButtonController.h"
#include "battle/ui/hud/HudRowFit.h"
#include "battle/ui/templates/BattleScreenParts.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <array>
#include <string>
#include <string_view>

namespace {

using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;

constexpr std::string_view kLockSprite = "Sprites/UI/Lock";

struct ButtonPlace {
    const char* name;
    // The symbol on the face; empty where the hero's data gives it (weapon, skills).
    const char* icon;
    Vec2 pos;
    float size;
    Vec2 anchor;
};

// Every control sits in the strip under the ground line that the battle camera keeps clear of the
// fight (it frames the ground about 30 % up the screen): the hero, the enemies and their shots
// never pass behind a control. Left thumb: the move pair, the potions above it. Right thumb:
// attack in the corner, jump and dash beside it, the four skills above those. Sizes are canvas
// units of the 1080-unit-high battle screen; each control is at least a tenth of its height.
constexpr std::array<ButtonPlace, 12> kPlaces{{
    {"GoLeft", "Sprites/UI/Battle/Left", {30.f, 20.f}, 150.f, Anchor::kBottomLeft},
    {"GoRight", "Sprites/UI/Battle/Right", {200.f, 20.f}, 150.f, Anchor::kBottomLeft},
    {"Attack", "", {-30.f, 30.f}, 230.f, Anchor::kBottomRight},
    {"Dash", "Sprites/UI/Battle/Dash", {-430.f, 20.f}, 130.f, Anchor::kBottomRight},
    {"Jump", "Sprites/UI/Battle/Jump", {-290.f, 20.f}, 130.f, Anchor::kBottomRight},
    {"Skill1", "", {-290.f, 160.f}, 130.f, Anchor::kBottomRight},
    {"Skill2", "", {-430.f, 160.f}, 130.f, Anchor::kBottomRight},
    {"Skill3", "", {-570.f, 160.f}, 130.f, Anchor::kBottomRight},
    {"Skill4", "", {-710.f, 160.f}, 130.f, Anchor::kBottomRight},
    {"ItemHp", "Sprites/Reward/HealthUp", {30.f, 180.f}, 110.f, Anchor::kBottomLeft},
    {"ItemAttack", "Sprites/Reward/DamageUp", {155.f, 180.f}, 110.f, Anchor::kBottomLeft},
    {"ItemDefense", "Sprites/Reward/ArmorUp", {280.f, 180.f}, 110.f, Anchor::kBottomLeft},
}};

// The clusters' reach from their corners (potions 390, skills 840) with a thumb's gap between.
constexpr float kControlsWidth = 1290.f, kControlsHeight = 300.f;
// A control's face: an opaque dark plate with a light rim, so its symbol reads whatever the zone
// behind it. The face is the first child of the control; its symbol the face's first child.
ui::Image& Face(engine::Object& root, const ButtonPlace& place) {
    ui::Image& rim = createBox(place.name, root, {place.size, place.size}, Palette::kControlRim, place.pos, place.anchor);
    rim.setRaycastTarget(true);
    const float inner = place.size - 8.f;
    ui::Image& face = createBox("Face", rim.object(), {inner, inner}, Palette::kControl);
    ui::Image& symbol = ui::createSpriteImage("Icon", face.object(), {inner * 0.72f, inner * 0.72f}, place.icon);
    symbol.setPreserveAspect(true);
    // The skills' and the weapon's sprites come from the hero once it is set up.
    if (*place.icon == '\0') symbol.setColor(engine::Color::clear());
    return rim;
}

// The dark veil over a cooling-down face and its seconds, large and bright on the veil, where the
// face's symbol was: a count reads as a count.
void CountDownParts(CountDown& countDown, ui::Image& face, float size) {
    ui::Image& fade = createBox("Fade", face.object(), {size - 8.f, size - 8.f}, Palette::kControlFade);
    fade.object().setActive(false);
    countDown.i_FadeSkill = &fade;
    ui::Text& text = createText("CountDown", face.object(), {size - 20.f, size * 0.6f}, size * 0.5f, "", Palette::kTitle);
    text.setBold(true);
    text.object().setActive(false);
    countDown.txtCountDown = &text;
}

// The symbol image on a control's face.
ui::Image* SymbolOf(ui::Image& control) {
    engine::Object& face = *control.object().children().front();
    return face.children().front()->getComponent<ui::Image>();
}

template <typename T>
T& Add(ui::Image& face, ButtonSkill slot) {
    T& button = face.object().addComponent<T>();
    button.buttonSkill = slot;
    return button;
}

} // namespace

namespace BattleScreenParts {

AbsSkillButtonManager& BuildControls(engine::Object& root) {
    AbsSkillButtonManager& manager = root.addComponent<AbsSkillButtonManager>();
    // Both clusters on one row along the bottom: a screen narrower than the two side by side
    // (below 4:3) shrinks them together instead of letting them overlap.
    ui::RectTransform& row = createNode("Controls", root, {kControlsWidth, kControlsHeight}, {}, Anchor::kBottomLeft);
    row.object().addComponent<HudRowFit>().naturalWidth = kControlsWidth;
    std::array<ui::Image*, 12> faces{};
    for (std::size_t i = 0; i < kPlaces.size(); ++i) faces[i] = &Face(row.object(), kPlaces[i]);

    auto move = [&](auto& button, std::size_t i) -> AbsSkillButtonController& {
        button.buttonIcon = faces[i]->object().children().front().get();
        return button;
    };
    const auto at = [&](std::size_t i) -> ui::Image& { return *faces[i]; };
    manager.buttonSkills = {
        &move(Add<GoLeftButtonController>(at(0), ButtonSkill::GO_LEFT_BUTTON), 0),
        &move(Add<GoRightButtonController>(at(1), ButtonSkill::GO_RIGHT_BUTTON), 1),
        &Add<AttackNormalButtonController>(at(2), ButtonSkill::ATTACK_NORMAL_BUTTON),
        &Add<DashButtonController>(at(3), ButtonSkill::DASH_BUTTON),
        &Add<JumpButtonController>(at(4), ButtonSkill::JUMP_BUTON),
        &Add<Skill1ButtonController>(at(5), ButtonSkill::SLOT_SKILL_1),
        &Add<Skill2ButtonController>(at(6), ButtonSkill::SLOT_SKILL_2),
        &Add<Skill3ButtonController>(at(7), ButtonSkill::SLOT_SKILL_3),
        &Add<Skill4ButtonController>(at(8), ButtonSkill::SLOT_SKILL_4),
        &Add<ItemHpButtonController>(at(9), ButtonSkill::ITEM_HP),
        &Add<ItemAttackController>(at(10), ButtonSkill::ITEM_ATTACK),
        &Add<ItemDefenseController>(at(11), ButtonSkill::ITEM_DEFENSE),
    };
    const auto symbolOf = [&](std::size_t i) -> ui::Image& {
        return *SymbolOf(*faces[i]);
    };
    if (auto* attack = faces[2]->object().getComponent<AttackNormalButtonController>()) attack->iconWeapon = &symbolOf(2);
    for (std::size_t i = 5; i <= 8; ++i) {
        auto& skill = *faces[i]->object().getComponent<AbsButtonCountDownController>();
        skill.i_Skill = &symbolOf(i);
        // The badge of an empty slot, in its corner.
        const float corner = kPlaces[i].size / 2.f - 28.f;
        ui::Image& lock = createBox("Lock", faces[i]->object(), {52.f, 52.f}, Palette::kLock, {corner, -corner});
        ui::createSpriteImage("Icon", lock.object(), {38.f, 38.f}, std::string(kLockSprite));
        skill.iconLock = &lock.object();
        CountDownParts(skill.countDown, *faces[i], kPlaces[i].size);
    }
    for (std::size_t i = 9; i <= 11; ++i) {
        auto& item = *faces[i]->object().getComponent<AbsButtonItemController>();
        CountDownParts(item.countDown, *faces[i], kPlaces[i].size);
        // The stock in the lower corner, over the veil, so a cooling-down potion still shows it.
        const float corner = kPlaces[i].size / 2.f - 20.f;
        // 40 units: 3 % of the height on the row shrunk to a square screen's width.
        ui::Image& badge = createBox("Amount", faces[i]->object(), {60.f, 50.f}, Palette::kPanel, {corner, -corner + 8.f});
        item.txtAmount = &createText("Text", badge.object(), {56.f, 46.f}, 40.f, "0");
    }
    return manager;
}

} // namespace BattleScreenParts
