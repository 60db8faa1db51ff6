/*
 * Tries the stored skin first and accepts it only if it belongs to this hero and names a prefab,
 * then falls back to the hero's default.
 */
#include "foundation/save/WornSkin.h"

#include "engine/core/Log.h"
#include "foundation/data/GameDatabase.h"

const Skin* WornSkin(int heroId, int storedSkinId) {
    const GameDatabase& db = GameDatabase::Instance();
    const Skin* skin = db.skinConfigManager.GetSkinConfig(storedSkinId);
    if (skin && skin->IdChacter == heroId && !skin->heroPrefab.empty()) return skin;
    if (storedSkinId != -1) {
        engine::Log::warning("hero ", heroId, " wears unknown skin ", storedSkinId, "; the hero's default skin is used");
    }
    const Character* hero = db.characterConfigManager.GetCharacterConfig(heroId);
    // The default is returned without the owner and prefab checks above.
    return hero ? db.skinConfigManager.GetSkinConfig(hero->IdSkinDefault) : nullptr;
}
