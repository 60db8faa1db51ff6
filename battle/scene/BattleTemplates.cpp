#include "battle/scene/BattleTemplates.h"

#include "battle/pickups/BaseObjectPhysics.h"
#include "battle/pickups/Coin.h"
#include "battle/pickups/StoneIngame.h"
#include "battle/pickups/TextDamage.h"
#include "battle/scene/BattleBackgrounds.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/core/effects/AutoDestroy.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/Stone.h"

#include <algorithm>

namespace {

// The hero walks into a wave's area to start its fight: a tall band at the wave's origin.
void BuildWave(engine::Object& root) {
    root.addComponent<WaveController>();
    auto& area = root.addComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 20.f});
    area.setTrigger(true);
}

void BuildTextDamage(engine::Object& root) {
    // Font size 15 then stands about 0.6 units high, a quarter of a hero, and 20 a little more;
    // bold with a dark ring, a number reads on every zone's ground and sky, also as it fades.
    auto& text = root.addComponent<engine::TextMesh>();
    text.characterSize = 0.4f;
    text.bold = true;
    text.outlineColor = engine::Color{0.05f, 0.04f, 0.08f, 1.f};
    root.addComponent<TextDamage>();
}

// A pickup's icon, whole, its longer side `size` world units: the sprite is scaled on a child
// rather than given a draw size, which would tile it.
engine::SpriteRenderer& PickupIcon(engine::Object& root, const std::string& sprite, float size) {
    engine::Object& icon = engine::Object::create("Icon", &root);
    auto& renderer = icon.addComponent<engine::SpriteRenderer>(sprite);
    const engine::Vec2 natural = renderer.localSize();
    const float longer = std::max(natural.x, natural.y);
    const float scale = longer > 0.f ? size / longer : 1.f;
    icon.transform().setLocalScale({scale, scale, 1.f});
    return renderer;
}

void BuildCoin(engine::Object& root) {
    root.setLayer(engine::Layers::define(GameConst::GameLayer::ITEM));
    PickupIcon(root, "icon_gold", 0.5f);
    auto& box = root.addComponent<engine::BoxCollider2D>(engine::Vec2{0.3f, 0.3f});
    box.setTrigger(true);
    root.addComponent<BaseObjectPhysics>();
    root.addComponent<Coin>();
}

// The hero's landing mark: it goes back to its pool after a moment. Its look comes with the
// effects' art; until then the landing is a silent, valid spawn.
void BuildEffectPlayerGround(engine::Object& root) {
    auto& release = root.addComponent<AutoDestroy>();
    release.timeOut = 0.3f;
    release.typeDestroy = TYPE_DESTROY::DESPAWN;
}

// A stone thrown by a dying enemy: its icon, falling to the ground until the hero touches it.
// Built when the pool fills, from the table as loaded then.
void BuildStone(engine::Object& root, int stoneId) {
    root.setLayer(engine::Layers::define(GameConst::GameLayer::ITEM));
    const Stone* stone = GameDatabase::Instance().stoneManager.GetStoneByID(stoneId);
    engine::SpriteRenderer& icon = PickupIcon(root, stone ? stone->icon : std::string{}, 0.55f);
    auto& box = root.addComponent<engine::BoxCollider2D>(engine::Vec2{0.35f, 0.35f});
    box.setTrigger(true);
    root.addComponent<BaseObjectPhysics>();
    auto& pickup = root.addComponent<StoneIngame>();
    pickup.stoneConfig = stone;
    pickup.spriteStone = &icon;
}

} // namespace

void RegisterStoneTemplates() {
    for (const Stone& stone : GameDatabase::Instance().stoneManager.GetAllStone()) {
        if (stone.stoneIngame.empty() || engine::Templates::has(stone.stoneIngame)) continue;
        engine::Templates::add(stone.stoneIngame, [id = stone.ID](engine::Object& root) { BuildStone(root, id); });
    }
}

std::vector<EffectClass> BattleEffectList() {
    std::vector<EffectClass> list;
    for (int key = 0; key < kEffectKeyCount; ++key) list.emplace_back(static_cast<EffectKey>(key));
    return list;
}

void RegisterBattleTemplates() {
    RegisterBattleBackgrounds();
    engine::Templates::add(LevelController::kWaveTemplate, BuildWave);
    engine::Templates::add(PoolObjectManager::kTextDamage, BuildTextDamage);
    engine::Templates::add(PoolObjectManager::kCoin, BuildCoin);
    engine::Templates::add(PoolObjectManager::kEffectPlayerGround, BuildEffectPlayerGround);
}
