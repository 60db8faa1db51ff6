#pragma once

namespace engine {
class Object;
}

class AniHeroDemo;
class DetailHeroController;
class EquipmentController;
class HeroItem;
class PanelHeroController;
class PanelListHeroController;
class PanelSkillController;
class PanelSkinController;
class SkillAndInventoryController;

// The hero family's parts of the hero screen, in canvas units of the 1920x1080 reference screen.
namespace HeroPanelsTemplate {

// A hero's card: portrait, level plate, lock, the viewed and battle-hero markers.
void BuildCard(engine::Object& root, HeroItem& card);
PanelHeroController& BuildCards(engine::Object& parent);
PanelListHeroController& BuildPortrait(engine::Object& parent);
// Name, level and the six worn slots around the preview, which it also makes.
DetailHeroController& BuildDetail(engine::Object& parent, AniHeroDemo*& preview);
// The three tabs over their panels, each tab with its badge (the lobby provides the badges).
SkillAndInventoryController& BuildTabs(engine::Object& parent, PanelSkillController& skills, EquipmentController& equipment,
                                       PanelSkinController& skins);

} // namespace HeroPanelsTemplate
