#include "hero_screens/forge/MaterialCraft.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

#include <map>
#include <string>

namespace {

int held(const Stone& stone) { return DataController::Instance()->UserProfile().dataPlayer().stones.get(stone.ID, 0); }

} // namespace

void MaterialCraft::InitFirst() {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnCombineStone, this, &MaterialCraft::OnCombineStone);
    }
    ScreenParts::Wire(btnAdd, this, &MaterialCraft::OnClickAddStone);
}

void MaterialCraft::Init(const Stone& material, int need) {
    stone = &material;
    stoneNeed = need;
    SetStateStone(held(material), need);
    const DataResource& resources = GameDatabase::Instance().dataResource;
    const auto sprite = [](const std::map<RARITY, std::string>& by, RARITY rarity) {
        const auto it = by.find(rarity);
        return it == by.end() ? std::string() : it->second;
    };
    ScreenParts::ShowSprite(i_Stone, material.icon);
    // Every stone sits in the common frame; its star tells the tier.
    ScreenParts::ShowSprite(i_Frame, sprite(resources.spriteRarityFrames, RARITY::COMMON));
    ScreenParts::ShowSprite(i_Star, sprite(resources.spriteRarityStar, material.Rarity));
    isInit = true;
}

void MaterialCraft::SetStateStone(int stoneCurrent, int stoneRequied) {
    const bool shortOf = stoneCurrent < stoneRequied;
    ScreenParts::Show(go_AddStone, shortOf);
    if (engine::ui::Button* add = btnAdd.get()) add->setInteractable(shortOf);
    if (engine::ui::Text* text = txtStone.get()) {
        text->setColor(shortOf ? engine::Color{1.f, 0.42f, 0.42f, 1.f} : engine::Color{0.45f, 0.95f, 0.5f, 1.f});
        text->setText(std::to_string(stoneCurrent) + "/" + std::to_string(stoneRequied));
    }
}

void MaterialCraft::OnClickAddStone() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    EventMainMenuManager* menu = EventMainMenuManager::instance();
    if (menu && stone) menu->OnClickOpenCraftDirection.dispatch(StoneInfo{stone, stoneNeed});
}

void MaterialCraft::OnCombineStone(int) {
    if (isInit && stone) SetStateStone(held(*stone), stoneNeed);
}
