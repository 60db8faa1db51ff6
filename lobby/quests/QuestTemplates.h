#pragma once

#include <string_view>

// The quest panels' templates: the achievements and the daily quests.
namespace QuestTemplates {

inline constexpr std::string_view kQuest = "Prefabs/Lobby/Quest";
inline constexpr std::string_view kDailyQuest = "Prefabs/Lobby/DailyQuest";

void Register();

} // namespace QuestTemplates
