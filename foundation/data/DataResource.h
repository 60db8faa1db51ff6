#pragma once

#include "engine/core/Math.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/DataEnums.h"
#include "foundation/data/RecordFields.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

// The shared looks of the lobby and the battle screen: sprite, effect-template and material
// names (resolved by the engine's registries) and colours.
//
// Reward icons: lsRewardIcon and listFxIconReward hold one entry per REWARD value, indexed by
// that value (GOLD 0 ... FUEL 10). GameEnumConverts::CONVERT_REWARD_TO_INDEX gives FUEL the
// index 2, which is HEALTH_UP's icon in this layout; fly-ins take their icon and effect from
// GetRewardIcon / GetFxIconReward by reward kind instead, so energy flies in as energy.
struct DataResource {
    std::vector<std::string> listBgSelectLevel{}; // by zone
    std::string starSelect{};
    std::string starUnSelect{};
    std::string spriteLock{};
    std::map<TYPE_PRIZE_BUTTON, std::string> prizeButton{};
    std::map<TYPE_PRIZE_BUTTON, engine::Color> colorButton{};
    std::vector<std::string> lsRewardIcon{};     // by REWARD value
    std::vector<std::string> listFxIconReward{}; // by REWARD value
    std::vector<std::string> lsCurrency{};       // [0] gold, [1] gems
    std::map<EQUIPMENT_TYPE, std::string> spriteEquipDefaults{};
    std::string frameDefault{};
    std::map<RARITY, std::string> spriteRarityFrames{};
    std::map<RARITY, std::string> spriteRarityStar{};
    std::map<RARITY, engine::Color> colorRarities{};
    std::map<RARITY, engine::Color> colorTextRarity{};
    std::map<RARITY, std::string> stringRarityStone{};
    std::vector<std::string> listBossAvatar{}; // by zone
    std::string materialUnlockSkin{};
    std::string materialDefaultSkin{};
    // The asset file it was read from, for the data check's messages.
    std::string sourceFile{};

    // The entry of a reward kind, or an empty name when the list is short of it.
    const std::string& GetRewardIcon(REWARD reward) const;
    const std::string& GetFxIconReward(REWARD reward) const;

    static constexpr auto Fields() {
        return std::tuple{Field{"listBgSelectLevel", &DataResource::listBgSelectLevel},
                          Field{"starSelect", &DataResource::starSelect},
                          Field{"starUnSelect", &DataResource::starUnSelect},
                          Field{"spriteLock", &DataResource::spriteLock},
                          Field{"prizeButton", &DataResource::prizeButton},
                          Field{"colorButton", &DataResource::colorButton},
                          Field{"lsRewardIcon", &DataResource::lsRewardIcon},
                          Field{"listFxIconReward", &DataResource::listFxIconReward},
                          Field{"lsCurrency", &DataResource::lsCurrency},
                          Field{"spriteEquipDefaults", &DataResource::spriteEquipDefaults},
                          Field{"frameDefault", &DataResource::frameDefault},
                          Field{"spriteRarityFrames", &DataResource::spriteRarityFrames},
                          Field{"spriteRarityStar", &DataResource::spriteRarityStar},
                          Field{"colorRarities", &DataResource::colorRarities},
                          Field{"colorTextRarity", &DataResource::colorTextRarity},
                          Field{"stringRarityStone", &DataResource::stringRarityStone},
                          Field{"listBossAvatar", &DataResource::listBossAvatar},
                          Field{"materialUnlockSkin", &DataResource::materialUnlockSkin},
                          Field{"materialDefaultSkin", &DataResource::materialDefaultSkin}};
    }
};
