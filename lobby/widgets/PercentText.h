#pragma once

#include <string>

// A share written as the odds panels show it: the percent in general form, up to seven
// significant digits and no trailing zeros, then "%" (12.5%).
std::string PercentText(float percent);
