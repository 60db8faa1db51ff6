/*
 * Formats the percent with snprintf, which cannot overrun the local buffer.
 */
#include "lobby/widgets/PercentText.h"

#include <cstdio>

std::string PercentText(float percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(percent));
    return text;
}
