/*
 * Turns typed game facts into named events with a parameter list and hands them to the current
 * analytics service. The public methods choose the event name and parameters, small helpers build
 * the shared shapes (level, reason, reason with amount), and send passes them on. User properties
 * and the current screen bypass send, because they are not events. Nothing is kept between calls.
 */
#include "foundation/services/GameAnalytics.h"

#include "engine/services/Services.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::services::AnalyticsParam;
using Params = std::vector<AnalyticsParam>;

// Takes a 64-bit value so that the int ids, levels and costs widen here and leave as one integer
// type.
AnalyticsParam number(std::string_view name, std::int64_t value) { return {std::string(name), value}; }
// Copies both name and value into strings, so the parameter does not depend on the caller's text
// staying alive.
AnalyticsParam text(std::string_view name, std::string_view value) {
    return {std::string(name), std::string(value)};
}
// Limited to NamedEnum types; the value goes out as toString gives it, so renaming an enumerator's
// text changes the reported data.
template <NamedEnum E>
AnalyticsParam named(std::string_view name, E value) {
    return text(name, toString(value));
}

// Looks the service up on every call instead of keeping it, so a replaced service receives the
// next event.
void send(std::string_view event, const Params& params = {}) {
    engine::services::Services::current().analytics().logEvent(event, params);
}

// Play, win and lose share one event name and differ only in the state parameter: winning level 5
// sends level_event with level 5, the difficulty's name and "win".
void logLevel(int level, LEVEL_DIFFICULT difficult, std::string_view state) {
    send(GameAnalytics::LEVEL_EVENT, {number(GameAnalytics::PARA_LEVEL, level),
                                      named(GameAnalytics::PARA_DIFFICULT, difficult),
                                      text(GameAnalytics::PARA_STATE, state)});
}

void logReason(std::string_view event, std::string_view reason) {
    send(event, {text(GameAnalytics::PARA_REASON, reason)});
}

// The value is sent as given, and earning or spending shows only in the event name, not in a sign.
void logAmount(std::string_view event, std::string_view reason, int value) {
    send(event, {text(GameAnalytics::PARA_REASON, reason), number(GameAnalytics::PARA_VALUE, value)});
}

} // namespace

void GameAnalytics::LogLevelPlay(int level, LEVEL_DIFFICULT difficult) { logLevel(level, difficult, LEVEL_PLAY); }
void GameAnalytics::LogLevelWin(int level, LEVEL_DIFFICULT difficult) { logLevel(level, difficult, LEVEL_WIN); }
void GameAnalytics::LogLevelLose(int level, LEVEL_DIFFICULT difficult) { logLevel(level, difficult, LEVEL_LOSE); }

void GameAnalytics::LogUpgrade(std::string_view type, int id, int level, int cost) {
    send(UPGRADE, {text(PARA_TYPE, type), number(PARA_ID, id), number(PARA_LEVEL, level), number(PARA_COST, cost)});
}

void GameAnalytics::LogCraft(EQUIPMENT_TYPE type, RARITY rarity, int id, int cost) {
    send(CRAFT, {named(PARA_TYPE, type), named(PARA_RARITY, rarity), number(PARA_ID, id), number(PARA_COST, cost)});
}

void GameAnalytics::LogUsingItem(ITEM_TYPE type, int level, LEVEL_DIFFICULT difficult) {
    send(USING_ITEM, {named(PARA_TYPE, type), number(PARA_LEVEL, level), named(PARA_DIFFICULT, difficult)});
}

void GameAnalytics::LogEarnGem(std::string_view reason, int value) { logAmount(EARN_GEM, reason, value); }
void GameAnalytics::LogSpentGem(std::string_view reason, int value) { logAmount(SPENT_GEM, reason, value); }
void GameAnalytics::LogEarnCoin(std::string_view reason, int value) { logAmount(EARN_COIN, reason, value); }
void GameAnalytics::LogSpentCoin(std::string_view reason, int value) { logAmount(SPENT_COIN, reason, value); }

void GameAnalytics::LogRequestVideoAd(VideoReason reason) { logReason(REQUEST_VIDEO, toString(reason)); }
// Text reasons are sent unchanged, so they must match toString(VideoReason) to be counted under
// the same reason.
void GameAnalytics::LogRequestVideoAd(std::string_view reason) { logReason(REQUEST_VIDEO, reason); }
void GameAnalytics::LogVideoAd(VideoReason reason) { logReason(WATCH_VIDEO, toString(reason)); }
void GameAnalytics::LogNoVideoAd(VideoReason reason) { logReason(NO_VIDEO, toString(reason)); }
void GameAnalytics::LogNoVideoAd(std::string_view reason) { logReason(NO_VIDEO, reason); }

// These PARA_ constants serve as event names here, not as parameter names.
void GameAnalytics::LogShowInterstitial() { send(PARA_SHOW_INTERSTITIAL); }
void GameAnalytics::LogPlayEndless() { send(PARA_PLAY_ENDLESS); }
void GameAnalytics::LogFinishEndless(int level) { send(PARA_ENDLESS, {number(PARA_LEVEL, level)}); }

void GameAnalytics::SetUserProperties(std::string_view name, std::string_view value) {
    engine::services::Services::current().analytics().setUserProperty(name, value);
}

void GameAnalytics::LogSceneName(std::string_view sceneName) {
    engine::services::Services::current().analytics().setCurrentScreen(sceneName, sceneName);
}
