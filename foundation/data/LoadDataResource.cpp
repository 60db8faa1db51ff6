/*
 * Copies one record of shared interface assets into the database's DataResource, one named field
 * after another. The reader passed in already stands on that record, so there is no list to walk
 * and no callback, unlike in the table loaders.
 */
#include "foundation/data/GameDatabase.h"
#include "foundation/data/TableLoaders.h"

namespace TableLoaders {

void LoadDataResource(RecordReader& r, GameDatabase& db) {
    // Has to be a reference: the reads write through it into db, and a copy would be lost on
    // return.
    DataResource& d = db.dataResource;
    r.Read("listBgSelectLevel", d.listBgSelectLevel);
    r.Read("starSelect", d.starSelect);
    r.Read("starUnSelect", d.starUnSelect);
    r.Read("spriteLock", d.spriteLock);
    r.Read("prizeButton", d.prizeButton);
    r.Read("colorButton", d.colorButton);
    r.Read("lsRewardIcon", d.lsRewardIcon);
    r.Read("listFxIconReward", d.listFxIconReward);
    r.Read("lsCurrency", d.lsCurrency);
    r.Read("spriteEquipDefaults", d.spriteEquipDefaults);
    r.Read("frameDefault", d.frameDefault);
    r.Read("spriteRarityFrames", d.spriteRarityFrames);
    r.Read("spriteRarityStar", d.spriteRarityStar);
    r.Read("colorRarities", d.colorRarities);
    r.Read("colorTextRarity", d.colorTextRarity);
    r.Read("stringRarityStone", d.stringRarityStone);
    r.Read("listBossAvatar", d.listBossAvatar);
    r.Read("materialUnlockSkin", d.materialUnlockSkin);
    r.Read("materialDefaultSkin", d.materialDefaultSkin);
}

} // namespace TableLoaders
