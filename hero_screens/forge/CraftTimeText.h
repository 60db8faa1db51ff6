#pragma once

#include <string>

// The forge's time texts.
namespace CraftTimeText {

// A craft's wait: "{0}min" under an hour, "{0}h" for whole hours, "{0}h{1}min" otherwise.
std::string Wait(float seconds);
// Time left as "HH:mm:ss", a time of day: a day or more loses its whole days (the shipped waits
// are six hours at most).
std::string Countdown(double seconds);

} // namespace CraftTimeText
