#pragma once

#include "engine/core/World.h"
#include "foundation/core/enums/BattleEnums.h"

#include <functional>
#include <string>
#include <string_view>

// What scenes and screens share for the whole run: the battle chosen in the lobby, the one-shot
// flags that tell the lobby what to reopen after a battle (its reader clears each), the
// tutorial flag, and the shared shortfall and no-ad popups.
class Context final {
public:
    // Level number 1..40 across the zones: level in zone + zone x 10.
    static inline int levelSelect = 1;
    static inline LEVEL_DIFFICULT difficultSelect = LEVEL_DIFFICULT::NORMAL;
    // Zone index 0..3 of the chosen level.
    static inline int currentZone = 0;
    // The battle scene chosen ("GamePlay").
    static inline std::string currentScene;
    static inline bool IsShowLevelPanel = false;
    static inline bool IsShowLevelDetail = false;
    static inline bool IsShowCombine = false;
    static inline bool IsShowCraft = false;
    static inline bool IsShowDailyDeal = false;
    // Declared for the upgrade screen, which never reads it.
    static inline bool IsShowUpgrade = false;
    // Hero to preselect when the upgrade screen opens; 0 = none.
    static inline int idCurrentHero = 0;
    // Set while a tutorial overlay shows: the back key is ignored then.
    static inline bool IsPlayingTut = false;

    static constexpr std::string_view NOT_ENOUGH_GOLD_TITLE = "NOT ENOUGH GOLD";
    static constexpr std::string_view NOT_ENOUGH_GOLD_CONTENT = "Go Shop and buy missing gold?";
    static constexpr std::string_view NOT_ENOUGH_GEMS_TITLE = "NOT ENOUGH GEMS";
    static constexpr std::string_view NOT_ENOUGH_GEMS_CONTENT = "Go Shop and buy more gems?";

    // The menu scene's popups: yes opens the shop (on its gold tab for gold).
    static void ShowPopupOpenShopCoin();
    static void ShowPopupOpenShopGem();
    // What their yes does: the shop opens (on its gold tab for gold).
    static const std::function<void()>& OpenShopCoinAction();
    static const std::function<void()>& OpenShopGemAction();
    // "Notice" / "No Ad available now!" with "OK".
    static void ShowPopupNoAd();

    // The analytics user properties: the first-run ones once per installation, the balances,
    // login day and version at every launch. The start screen calls it once per launch.
    static void InitFirebaseData();

    // Scaled game time since the start, in seconds.
    static float GetCurrentGameTime();
    static void LogError(std::string_view message);
    // "<eventName>:<game time>" in the log.
    static void Log(std::string_view eventName);
    // Always true: it checks nothing (ask ZorvexRewardAds::IsReady for a real answer).
    static bool IsVideoAvailable() { return true; }

    // Every field back to its default; every new world (a new runtime) runs it.
    static void Reset();
};

inline const bool kContextJoinsWorld = engine::World::addReset(&Context::Reset);
