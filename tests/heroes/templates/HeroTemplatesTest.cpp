/*
 * Checks that the hero templates and the game database fit together. One test builds the hero of
 * every skin and looks at its controller, tag and hit boxes. The other two concern HeroDataCheck:
 * on the shipped data it must find nothing, and on copies with one value spoiled it must report
 * the right record and field. Together they show that the check is neither too strict nor blind.
 */
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "foundation/data/GameDatabase.h"
#include "heroes/hero/AbsHeroColliderController.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/templates/HeroDataCheck.h"
#include "heroes/templates/HeroTemplates.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class HeroTemplates : public ::testing::Test {
protected:
    ~HeroTemplates() override { engine::Application::resetForTests(); }
    engine::Runtime runtime;
};

TEST_F(HeroTemplates, EverySkinsTemplateBuildsItsHerosControllerAndHitBoxes) {
    // Must come before the loop, which builds each hero from the path stored in its skin.
    RegisterHeroTemplates();
    for (const Skin& skin : GameDatabase::Instance().skinConfigManager.listSkin) {
        SCOPED_TRACE(skin.heroPrefab);
        engine::Object* made = engine::Templates::instantiate(skin.heroPrefab);
        ASSERT_NE(made, nullptr);
        auto* hero = made->getComponent<AbsHeroController>();
        ASSERT_NE(hero, nullptr);
        // A failed pointer cast gives null, so this is true only for the matching controller
        // class. Any id other than 1 or 2 is held to the Daveva controller.
        const bool right = skin.IdChacter == 1   ? dynamic_cast<HeroPaladinController*>(hero) != nullptr
                           : skin.IdChacter == 2 ? dynamic_cast<HeroGuardianController*>(hero) != nullptr
                                                 : dynamic_cast<HeroDavevaController*>(hero) != nullptr;
        EXPECT_TRUE(right) << "hero " << skin.IdChacter;
        EXPECT_TRUE(made->compareTag("Player"));
        const auto* boxes = made->getComponent<AbsHeroColliderController>();
        ASSERT_NE(boxes, nullptr);
        for (TypeAttackHero type : {TypeAttackHero::ATTACK_NORMAL_1, TypeAttackHero::ATTACK_NORMAL_2,
                                    TypeAttackHero::ATTACK_NORMAL_3, TypeAttackHero::DASH_ATTACK,
                                    TypeAttackHero::JUMP_ATTACK, TypeAttackHero::REVIVE}) {
            // The collider is checked for each attack type by itself, so a template lacking just
            // one of the six is reported with that type's number.
            EXPECT_NE(boxes->GetCollider(type), nullptr) << static_cast<int>(type);
            EXPECT_FALSE(boxes->IsEnableCollider(type)) << "hit boxes start off";
        }
        engine::Object::destroy(made);
    }
}

TEST_F(HeroTemplates, TheShippedDataAgreesWithTheHeroes) {
    // Each problem becomes a failure of its own, so one run lists them all rather than only the
    // first.
    for (const DataProblem& problem : HeroDataCheck(GameDatabase::Instance())) ADD_FAILURE() << problem.Text();
}

// One way to break the data and where the check must place the fault. The record is matched as
// part of the text, the field in full.
struct Mismatch {
    const char* name;
    std::function<void(GameDatabase&)> spoil;
    const char* record; // part of the fault's record
    const char* field;
};

TEST_F(HeroTemplates, AMismatchIsAnErrorNamingTheRecord) {
    // List positions start at 0 and skill ids at 1, so entry 16 is skill 17. A fault may be
    // reported away from the value that was changed: an animation the skeleton lacks is charged to
    // the skin that uses that skeleton, and a negative growth per level shows up as a wrong
    // Duration.
    const Mismatch cases[] = {
        {"the recoil skill moved to another hero",
         [](GameDatabase& db) { db.skillConfigManager.listSkill[16].CharacterID = 1; }, "skill 17", "CharacterID"},
        {"the turret skill is gone",
         [](GameDatabase& db) { db.skillConfigManager.listSkill[19].ID = 99; }, "skill 20", "ID"},
        {"skill 18 in another sound slot",
         [](GameDatabase& db) { db.skillConfigManager.listSkill[17].indexSkill = 5; }, "skill 18", "indexSkill"},
        {"a skin without template",
         [](GameDatabase& db) { db.skinConfigManager.listSkin[1].heroPrefab = "Prefabs/Hero/Nobody"; }, "listSkin[1]",
         "heroPrefab"},
        {"a skin on another hero's template",
         [](GameDatabase& db) { db.skinConfigManager.listSkin[4].heroPrefab = "Prefabs/Hero/Paladin"; }, "listSkin[4]",
         "heroPrefab"},
        {"a skill whose animation the skeleton lacks",
         [](GameDatabase& db) { db.skillConfigManager.listSkill[0].animName = "skill9"; }, "listSkin[0]", "heroPrefab"},
        {"an instant skill that ends before its hit frame",
         [](GameDatabase& db) { db.skillConfigManager.listSkill[0].Duration = 0.f; }, "skill 1", "Duration"},
        {"an instant skill that shrinks below its hit frame at its top level",
         [](GameDatabase& db) { db.skillConfigManager.listSkill[14].DurationUp = -0.1f; }, "skill 15", "Duration"},
        {"a hero whose win pose is missing",
         [](GameDatabase& db) { db.characterConfigManager.listCharacter[2].aniWin = "hero_nobody_win"; },
         "listCharacter[2]", "aniWin"},
    };
    for (const Mismatch& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads its own copy, so faults do not add up from case to case and the shared
        // instance stays as shipped.
        auto db = GameDatabase::LoadRaw(GameDatabase::PATH);
        ASSERT_NE(db, nullptr);
        c.spoil(*db);
        const DataProblems problems = HeroDataCheck(*db);
        // One spoiled value may cause several problems, so it is enough that one of them names the
        // expected place.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            return p.record.find(c.record) != std::string::npos && p.field == c.field;
        });
        EXPECT_TRUE(named) << (problems.empty() ? std::string("no fault") : problems.front().Text());
    }
}

} // namespace
