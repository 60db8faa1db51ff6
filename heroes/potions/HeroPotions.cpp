/*
 * Extends each hero template so that heroes built from it carry the potion logic and one hidden
 * effect object per potion kind. AddPotions creates the effects as children of the hero and lists
 * them in its InterfaceHeroController, whose ActiveEffect later switches one on. AutoDestroy then
 * ends each showing after the effect's timeOut.
 */
#include "heroes/potions/HeroPotions.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "foundation/core/effects/AutoDestroy.h"
#include "heroes/hero/InterfaceHeroController.h"
#include "heroes/potions/AbsItemHero.h"
#include "heroes/skills/SkillLook.h"
#include "heroes/templates/HeroTemplates.h"

#include <utility>

namespace {

constexpr int kEffectOrder = 20;

const std::pair<ITEM_TYPE, PotionEffectDef> kEffects[] = {
    {ITEM_TYPE::HP, {"potion_hp"}},
    {ITEM_TYPE::ATTACK, {"potion_attack"}},
    {ITEM_TYPE::DEFENSE, {"potion_defense"}},
};

void AddPotions(engine::Object& root) {
    root.addComponent<AbsHeroItemController>();
    // The look component must already be on the root; without it the effects are created but not
    // listed, so ActiveEffect cannot find them.
    InterfaceHeroController* look = root.getComponent<InterfaceHeroController>();
    for (const auto& [type, def] : kEffects) {
        engine::Object& effect = engine::Object::create("EffectItem", &root);
        auto& skeleton = effect.addComponent<engine::SkeletonAnimation>(def.skeleton, "idle", false);
        skeleton.sortingOrder = kEffectOrder;
        // Played again at each showing.
        auto& dress = effect.addComponent<SkillLook>();
        dress.look = &skeleton;
        dress.loop = false;
        auto& release = effect.addComponent<AutoDestroy>();
        release.timeOut = def.timeOut;
        // Disabling rather than destroying keeps the object for the next potion of that kind.
        release.typeDestroy = TYPE_DESTROY::DISABLE;
        effect.setActive(false);
        if (look) look->effectItems.push_back({type, &effect});
    }
}

} // namespace

void RegisterHeroPotions() {
    static bool extended = false;
    // Extending a template twice would give its heroes two sets of potions.
    if (extended) return;
    extended = true;
    for (const HeroTemplateDef& def : HeroTemplateDefinitions()) engine::Templates::extend(def.path, AddPotions);
}
