/*
 * Holds the interface texts and the sound settings' preference keys as compile-time views over
 * string literals. The literals live for the whole run, so a view can be kept or passed on without
 * copying its text. The formatting patterns mark their first and second argument with {0} and {1},
 * so the order of the caller's arguments has to follow those numbers.
 */
#pragma once

#include <string_view>

// The interface texts, exactly as the game shows them (trailing blanks included). Texts with
// "{0}" placeholders are filled with formatText.
namespace GameString {

inline constexpr std::string_view NO = "NO";
inline constexpr std::string_view YES = "YES";
inline constexpr std::string_view OK = "OK";
inline constexpr std::string_view OPEN_SHOP = "Open Shop";
inline constexpr std::string_view GET_MORE = "Get More";
inline constexpr std::string_view STAGE = "Stage";
inline constexpr std::string_view WAVE = "Wave";
inline constexpr std::string_view MISSION = "Mission";
inline constexpr std::string_view MAX = "MAX";
inline constexpr std::string_view START = "START";
inline constexpr std::string_view COMPLETED = "COMPLETED";
inline constexpr std::string_view CLEAR = "CLEAR";
inline constexpr std::string_view VICTORY = "VICTORY";
inline constexpr std::string_view FIGHT = "FIGHT!";
inline constexpr std::string_view ON = "ON";
inline constexpr std::string_view OFF = "OFF";
inline constexpr std::string_view LOADING = "Loading...";
inline constexpr std::string_view PROCESSING = "PROCESSING...";
inline constexpr std::string_view TIME_CRAFT = "TIME CRAFT";
inline constexpr std::string_view NOTICE = "Notice";
inline constexpr std::string_view NO_INTERNET_CONTENT = "No Internet Connection!";
inline constexpr std::string_view NO_AD_CONTENT = "No Ad available now!";
inline constexpr std::string_view NOT_ENOUGH_ENEGRY_TITLE = "NOT ENOUGH ENEGRY";
inline constexpr std::string_view NOT_ENOUGH_ENEGRY_CONTENT = "Go Shop and buy missing ENEGRY?";
// Preference keys of the sound settings.
inline constexpr std::string_view MUSIC_MUTE = "music_mute";
// The literal, not the constant's name, is the key, so changing a letter of it would leave a value
// saved earlier unread.
inline constexpr std::string_view QUIET_MODE = "quite_mod";

// One number in three styles: 7 gives "Level 7" here, "LEVEL 7" with LEVEL_CURRENT and "Lv.7" with
// LEVEL_LV.
inline constexpr std::string_view LEVEL = "Level {0}";
inline constexpr std::string_view LEVEL_CURRENT = "LEVEL {0}";
inline constexpr std::string_view LEVEL_LV = "Lv.{0}";
inline constexpr std::string_view ADD_NUMBER = "+{0}";
// The pattern does no percentage arithmetic: 3 and 10 give "3/10".
inline constexpr std::string_view PercentString = "{0}/{1}";
inline constexpr std::string_view UNLOCK_AT_LEVEL = "UNLOCK AT LEVEL {0}";
inline constexpr std::string_view VERSION_GAME = "Version {0}";
// Rich text.
inline constexpr std::string_view CRAFT_TIME_FORMAT = "TIME CRAFT: <COLOR=ORANGE>{0}</COLOR>";
inline constexpr std::string_view CRAFT_TIME_FORMAT_HOUR = "{0}h";
inline constexpr std::string_view CRAFT_TIME_FORMAT_MIN = "{0}min";
// Hours come first, and the pattern itself pads nothing: 2 and 5 give "2h5min".
inline constexpr std::string_view CRAFT_TIME_FORMAT_HOUR_AND_MIN = "{0}h{1}min";
// A time-of-day pattern: hours, minutes and seconds, two digits each.
inline constexpr std::string_view FORMAT_SHOW_TIME = "HH:mm:ss";
inline constexpr std::string_view STRING_SPACE = " ";
inline constexpr std::string_view STRING_SLASH = "/";
inline constexpr std::string_view STRING_COLON = ":";
inline constexpr std::string_view STRING_TO_NORMAL = "-";
// The blanks belong to the separator: joining 1 and 5 gives "1 - 5", where STRING_TO_NORMAL gives
// "1-5".
inline constexpr std::string_view STRING_TO_SPACE = " - ";
inline constexpr std::string_view STRING_ZERO = "0";

// Local notifications: titles and bodies.
inline constexpr std::string_view NOTI_NEW_DAY_TITLE = "🎁 🎁 🎁 New day - New Reward";
// Takes two arguments with a blank between them: 50 and "GEM" give "Login and claim 50 GEM now".
inline constexpr std::string_view NOTI_NEW_DAY_CONTENT = "Login and claim {0} {1} now";
// An emoji takes several bytes in UTF-8, so size() exceeds the number of visible symbols, and
// cutting the view at an arbitrary index can split one.
inline constexpr std::string_view NOTI_FREE_CHEST_TITLE = "💎 💍 💰 Free Chest with many rewards";
inline constexpr std::string_view NOTI_FREE_CHEST_CONTENT = "End Count Down Free Chest. Let's open now";
inline constexpr std::string_view NOTI_CRAFT_TITLE = "Completed Craft 🔨 🔪";
inline constexpr std::string_view NOTI_CRAFT_CONTENT = "{0} completed craft. Let's claim now";
inline constexpr std::string_view NOTI_FUEL_TITLE = "🔥 🔥 🔥 ENOUGH ENERGY TO FIGHT ";
inline constexpr std::string_view NOTI_FUEL_CONTENT = "You have {0} energy. Let's FIGHT ⚔ ⚔ ⚔ ";

} // namespace GameString
