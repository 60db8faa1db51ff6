#pragma once

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/HeroScreenFixture.h"

#include <string>
#include <vector>

// The hero screen's fixture with the parts the skill and skin screens' tests build by hand.
class SkillScreenFixture : public HeroScreenFixture {
protected:
    // The hub hears a hero change first (its listener is the newest), as the screen's InitFirst
    // orders it after its panels and badges: call it once they are made.
    void hubListensLast() {
        menu->OnChangeHeroSelect.remove(hub, &UpgradeController::OnClickChangePanelHero);
        menu->OnChangeHeroSelect.add(hub, &UpgradeController::OnClickChangePanelHero);
    }
    engine::Object& node(engine::Object& parent, const std::string& name = "Part") {
        return engine::ui::createUIObject(name, parent).object();
    }
    engine::ui::Text& text(engine::Object& parent) { return node(parent, "Text").addComponent<engine::ui::Text>(); }
    engine::ui::Image& image(engine::Object& parent) { return node(parent, "Image").addComponent<engine::ui::Image>(); }
    engine::ui::Button& button(engine::Object& parent) {
        engine::Object& b = node(parent, "Button");
        b.addComponent<engine::ui::Image>();
        return b.addComponent<engine::ui::Button>();
    }
    static bool shown(const engine::Object* part) { return part && part->activeSelf(); }

    void setGems(int gems) { profile().UpdateGemNormal(gems - player().gem); }
    static Skill& skill(int id) { return const_cast<Skill&>(*GameDatabase::Instance().skillConfigManager.GetSkillConfig(id)); }
    static std::vector<int> stored(int hero) { return PlayerPrefManager::GetSelectedSkill(hero).value_or(std::vector<int>{}); }
    static void store(int hero, const std::vector<int>& ids) { PlayerPrefManager::SetSelectedSkill(hero, ids); }
    static std::string boxTitle() {
        const ConfirmBox* box = ConfirmBox::instance();
        return box && box->object().activeSelf() ? box->title() : std::string();
    }
    // The stored value as another reader of the save file sees it: only what is committed.
    static int committedInt(const std::string& key) {
        engine::Prefs reader(engine::Prefs::instance().path());
        return reader.getInt(key, -1);
    }
};
