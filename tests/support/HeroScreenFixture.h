#pragma once

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/FoundationTemplates.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "support/AppRootFixture.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The menu scene's hub over a fresh profile, the hero screen's cell templates and a viewed
// hero (2, the Guardian); owning, levelling and wearing pieces go through the profile.
class HeroScreenFixture : public save_test::AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        start();
        RegisterFoundationTemplates();
        HeroScreenTemplates::Register();
        menu = &engine::Object::create("Menu").addComponent<EventMainMenuManager>();
        menu->Init();
        canvas = &engine::ui::createCanvas("Canvas").object();
        hub = &engine::Object::create("Hub").addComponent<UpgradeController>();
        // The hub listens as the screen's InitFirst makes it: after every panel of a test.
        menu->OnChangeHeroSelect.add(hub, &UpgradeController::OnClickChangePanelHero);
        hub->OnClickChangePanelHero(kHero);
    }
    void TearDown() override {
        engine::Templates::clear();
        AppRootFixture::TearDown();
    }

    const DataPlayer& player() { return profile().dataPlayer(); }
    void setLevel(int hero, int level) {
        while (player().levelHeroes.get(hero, 1) < level) profile().UpdateLevelHero(hero);
    }
    // The viewed hero changes as a card tap changes it.
    void view(int hero) { menu->OnChangeHeroSelect.dispatch(hero); }
    static Equipment& piece(int id) {
        return const_cast<Equipment&>(*GameDatabase::Instance().equipConfigManager.GetEquipmentByID(id));
    }
    void setGold(int gold) { profile().UpdateCoinNormal(gold - player().coin); }
    void own(int id, int level = 1) {
        profile().UpdateStateEquipment(id);
        while (player().levelEquips.get(id, 1) < level) profile().UpdateLevelEquip(id);
    }
    void wear(int hero, int id) { profile().UpdateEquipSelected(hero, piece(id).Type, id); }
    // The named analytics events' parameters, in order.
    std::vector<nlohmann::json> analytics(std::string_view name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(engine::services::Services::current().analytics().filePath());
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (!json.is_discarded() && json.value("name", "") == name) out.push_back(json["params"]);
        }
        return out;
    }

    // What another reader of the save file sees: the committed value of an int key, or -1.
    int committedInt(const std::string& key) {
        settle(store());
        sqlite3* db = nullptr;
        int value = -1;
        if (sqlite3_open_v2(store().path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* row = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &row, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int(row, 0);
            }
            sqlite3_finalize(row);
        }
        sqlite3_close(db);
        return value;
    }

    // A store that commits on a thread of its own is waited for; one that writes through has
    // nothing to wait for.
    template <typename Store>
    static void settle(Store& prefs) {
        if constexpr (requires { prefs.waitForWrites(); }) prefs.waitForWrites();
    }

    static constexpr int kHero = 2;
    EventMainMenuManager* menu = nullptr;
    engine::Object* canvas = nullptr;
    UpgradeController* hub = nullptr;
};
