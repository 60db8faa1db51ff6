#pragma once

#include "app/StartScene.h"
#include "battle/scene/GamePlayScene.h"
#include "enemies/EnemyTemplateCheck.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/bosses/core/BossTuning.h"
#include "engine/core/SceneManager.h"
#include "foundation/save/FoundationTemplates.h"
#include "heroes/potions/HeroPotions.h"
#include "heroes/skills/HeroSkillTemplates.h"
#include "heroes/templates/HeroDataCheck.h"
#include "heroes/templates/HeroTemplates.h"
#include "foundation/core/ui/ScreenTable.h"
#include "lobby/LobbyScreens.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbyTemplates.h"

// Every template and scene the game is made of, then the checks of the shipped data against
// them. The executable and the scripted test player start the game through this one list, so a
// test battle has every skill, potion and enemy the real one has.
inline void RegisterGame() {
    RegisterFoundationTemplates();
    RegisterBattleScenes();
    RegisterLobbyTemplates();
    RegisterLobbyServices();
    LobbyScreens::Register();
    RegisterEnemyTemplates();
    RegisterHeroTemplates();
    RegisterHeroSkills();
    RegisterHeroPotions();
    CheckHeroData();
    ReportEnemyTemplateProblems();
    BossTuning::Check();
    ScreenTable::Check();
    engine::SceneManager::registerScene("Start", BuildStartScene);
}
