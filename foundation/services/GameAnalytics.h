#pragma once

#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/services/VideoReason.h"

#include <string_view>

// Game facts as analytics events: every other part of the game logs through here and never
// talks to the analytics service itself. Each call sends one event at once. Enum values go out
// as the text of their names, ids and amounts as 64-bit integers.
class GameAnalytics final {
public:
    static constexpr std::string_view PARA_TYPE = "type";
    static constexpr std::string_view PARA_ID = "id";
    static constexpr std::string_view PARA_LEVEL = "level";
    static constexpr std::string_view PARA_COST = "cost";
    static constexpr std::string_view PARA_REASON = "reason";
    static constexpr std::string_view PARA_VALUE = "value";
    static constexpr std::string_view PARA_DIFFICULT = "difficult";
    static constexpr std::string_view PARA_STATE = "state";
    static constexpr std::string_view PARA_RARITY = "rarity";

    static constexpr std::string_view LEVEL_EVENT = "level_event";
    // Values of PARA_STATE.
    static constexpr std::string_view LEVEL_PLAY = "play";
    static constexpr std::string_view LEVEL_WIN = "win";
    static constexpr std::string_view LEVEL_LOSE = "lose";

    static constexpr std::string_view UPGRADE = "upgrade";
    static constexpr std::string_view CRAFT = "craft";
    static constexpr std::string_view USING_ITEM = "using_item";
    static constexpr std::string_view EARN_GEM = "earn_gem";
    static constexpr std::string_view SPENT_GEM = "spent_gem";
    static constexpr std::string_view EARN_COIN = "earn_coin";
    static constexpr std::string_view SPENT_COIN = "spent_coin";
    static constexpr std::string_view WATCH_VIDEO = "video_ad";
    static constexpr std::string_view NO_VIDEO = "no_video";
    static constexpr std::string_view REQUEST_VIDEO = "request_video";
    static constexpr std::string_view PARA_SHOW_INTERSTITIAL = "show_interstitial";
    static constexpr std::string_view PARA_PLAY_ENDLESS = "play_endless";
    static constexpr std::string_view PARA_ENDLESS = "finish_endless";

    static void LogLevelPlay(int level, LEVEL_DIFFICULT difficult);
    static void LogLevelWin(int level, LEVEL_DIFFICULT difficult);
    static void LogLevelLose(int level, LEVEL_DIFFICULT difficult);
    // type: "hero", "skill" or "equipment".
    static void LogUpgrade(std::string_view type, int id, int level, int cost);
    static void LogCraft(EQUIPMENT_TYPE type, RARITY rarity, int id, int cost);
    static void LogUsingItem(ITEM_TYPE type, int level, LEVEL_DIFFICULT difficult);
    // reason: what the gems or gold were earned or spent on ("buy_gold", "revive", ...).
    static void LogEarnGem(std::string_view reason, int value);
    static void LogSpentGem(std::string_view reason, int value);
    static void LogEarnCoin(std::string_view reason, int value);
    static void LogSpentCoin(std::string_view reason, int value);
    // Some callers name the reason as text; it is the reason's name either way.
    static void LogRequestVideoAd(VideoReason reason);
    static void LogRequestVideoAd(std::string_view reason);
    static void LogVideoAd(VideoReason reason);
    static void LogNoVideoAd(VideoReason reason);
    static void LogNoVideoAd(std::string_view reason);
    static void LogShowInterstitial();
    static void LogPlayEndless();
    static void LogFinishEndless(int level);

    static void SetUserProperties(std::string_view name, std::string_view value);
    // The service's current screen (name and class alike).
    static void LogSceneName(std::string_view sceneName);
};
