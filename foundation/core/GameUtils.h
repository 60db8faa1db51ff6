#pragma once

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"
#include "foundation/core/ProfileEnums.h"
#include "foundation/core/Singleton.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Small helpers of the game's screens and battles. The stone-drop generator lives in the
// scene's one instance (it keeps its working values there); the rest is static.
class GameUtils final : public Singleton<GameUtils> {
public:
    using TextSetter = std::function<void(const std::string&)>;
    using FillSetter = std::function<void(float)>;

    // Skill slots of a hero at a level: 4 from level 20, 3 from level 10, else 2.
    static int SlotCapacityForLevel(int level);
    // The same for a hero of the player's profile.
    int GetSlotCapacity(int idHero) const;
    // COMMON -> RARE -> SUPER_RARE -> EPIC; EPIC and anything else give EPIC.
    static RARITY GetRarityHigh(RARITY rarity);

    // In place, with the engine's random source.
    template <typename List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) {
            const int j = engine::Random::range(0, i);
            using std::swap;
            swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i - 1)]);
        }
    }

    // Counts a number up (or down) from start to end over duration seconds of real time,
    // writing the whole part at each step, the last being end. With max, each step reads
    // "{0}/{1}". Give the text's owner as target so the count stops with it.
    static engine::TweenHandle ChangeText(TextSetter text, int start, int end, float duration,
                                          engine::TweenTarget target = {});
    static engine::TweenHandle ChangeText(TextSetter text, int start, int end, int max, float duration,
                                          engine::TweenTarget target = {});
    // An image's fill amount from start to end, on game time.
    static engine::TweenHandle ChangeImageFill(FillSetter fill, float start, float end, float duration,
                                               engine::TweenTarget target = {});

    // Every component of type T, inactive ones too, in every loaded scene.
    template <typename T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        return engine::findObjectsOfType<T>(true);
    }
};
