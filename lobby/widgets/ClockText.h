#pragma once

#include <string>

// "mm:ss", each part at least two digits (a part past 99 keeps all its digits).
std::string ClockText(int minutes, int seconds);
