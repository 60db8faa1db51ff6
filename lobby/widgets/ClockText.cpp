/*
 * Pads minutes and seconds separately, so 3 and 7 give "03:07".
 */
#include "lobby/widgets/ClockText.h"

namespace {

std::string twoDigits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

} // namespace

std::string ClockText(int minutes, int seconds) { return twoDigits(minutes) + ":" + twoDigits(seconds); }
