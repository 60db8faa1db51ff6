#include "battle/ui/controls/AbsButtonCountDownController.h"
#include "battle/ui/controls/AbsButtonItemController.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/controls/ActionButtonControllers.h"
#include "battle/ui/controls/MoveButtonController.h"
#include "battle/ui/templates/BattleScreenParts.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
    const char* caption;
    Vec2 pos;
    float size;
    Vec2 anchor;
};

// Left thumb: the move pair, low in the corner, below the ground line where the hero stands at
// the level's start, so it never hides the hero. Right thumb: attack, with jump, dash and the
// skills around it. Potions in a row under the hero's health bar, clear of the ground.
constexpr std::array<ButtonPlace, 12> kPlaces{{
    {"GoLeft", "<", {40.f, 24.f}, 200.f, Anchor::kBottomLeft},
    {"GoRight", ">", {280.f, 24.f}, 200.f, Anchor::kBottomLeft},
    {"Attack", "ATK", {-70.f, 70.f}, 250.f, Anchor::kBottomRight},
    {"Dash", "DASH", {-90.f, 350.f}, 160.f, Anchor::kBottomRight},
    {"Jump", "JUMP", {-350.f, 60.f}, 160.f, Anchor::kBottomRight},
    {"Skill1", "1", {-550.f, 60.f}, 150.f, Anchor::kBottomRight},
    {"Skill2", "2", {-330.f, 260.f}, 150.f, Anchor::kBottomRight},
    {"Skill3", "3", {-740.f, 60.f}, 150.f, Anchor::kBottomRight},
    {"Skill4", "4", {-520.f, 260.f}, 150.f, Anchor::kBottomRight},
    {"ItemHp", "HP", {30.f, -200.f}, 120.f, Anchor::kTopLeft},
    {"ItemAttack", "ATK+", {170.f, -200.f}, 120.f, Anchor::kTopLeft},
    {"ItemDefense", "DEF+", {310.f, -200.f}, 120.f, Anchor::kTopLeft},
}};

// The round face of a button; its caption is the button's icon.
ui::Image& Face(engine::Object& root, const ButtonPlace& place) {
    ui::Image& rim = createBox(place.name, root, {place.size, place.size}, Palette::kControlRim, place.pos, place.anchor);
    rim.setRaycastTarget(true);
    ui::Image& face = createBox("Face", rim.object(), {place.size - 10.f, place.size - 10.f}, Palette::kControl);
    createText("Icon", face.object(), {place.size - 30.f, place.size * 0.5f}, place.size * 0.32f, place.caption);
    return rim;
}

void CountDownParts(CountDown& countDown, ui::Image& face, float size) {
    ui::Image& fade = createBox("Fade", face.object(), {size - 10.f, size - 10.f}, Palette::kControlFade);
    fade.object().setActive(false);
    countDown.i_FadeSkill = &fade;
    ui::Text& text = createText("CountDown", face.object(), {size - 20.f, size * 0.5f}, size * 0.36f, "", Palette::kTitle);
    text.object().setActive(false);
    countDown.txtCountDown = &text;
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
    std::array<ui::Image*, 12> faces{};
    for (std::size_t i = 0; i < kPlaces.size(); ++i) faces[i] = &Face(root, kPlaces[i]);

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
    if (auto* attack = faces[2]->object().getComponent<AttackNormalButtonController>()) {
        ui::Image& weapon = createBox("Weapon", faces[2]->object(), {110.f, 110.f}, engine::Color{1.f, 1.f, 1.f, 0.f}, {0.f, 40.f});
        attack->iconWeapon = &weapon;
    }
    for (std::size_t i = 5; i <= 8; ++i) {
        auto& skill = *faces[i]->object().getComponent<AbsButtonCountDownController>();
        ui::Image& icon = createBox("SkillIcon", faces[i]->object(), {100.f, 100.f}, engine::Color{1.f, 1.f, 1.f, 0.f});
        skill.i_Skill = &icon;
        // In the corner, clear of the slot's number.
        const float corner = kPlaces[i].size / 2.f - 30.f;
        ui::Image& lock = createBox("Lock", faces[i]->object(), {56.f, 56.f}, Palette::kLock, {corner, -corner});
        ui::createSpriteImage("Icon", lock.object(), {40.f, 40.f}, std::string(kLockSprite));
        skill.iconLock = &lock.object();
        CountDownParts(skill.countDown, *faces[i], kPlaces[i].size);
    }
    for (std::size_t i = 9; i <= 11; ++i) {
        auto& item = *faces[i]->object().getComponent<AbsButtonItemController>();
        ui::Image& badge = createBox("Amount", faces[i]->object(), {56.f, 44.f}, Palette::kPanel, {40.f, -40.f});
        item.txtAmount = &createText("Text", badge.object(), {50.f, 40.f}, 30.f, "0");
        CountDownParts(item.countDown, *faces[i], kPlaces[i].size);
    }
    return manager;
}

} // namespace BattleScreenParts
