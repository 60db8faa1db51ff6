/*
 * Writes a value and its growth into one rich-text label, and does nothing when no label is set.
 */
#include "hero_screens/upgrade/InfoUpgradeItem.h"

#include "engine/ui/Text.h"
#include "foundation/core/ui/TextFormat.h"

#include <string_view>

namespace {

// The colour tag covers only the value, so 120 and 8 give a white 120 followed by +8 in the
// label's own colour.
constexpr std::string_view kRow = "<color=white>{0}</color> +{1}";
constexpr std::string_view kRowPercent = "<color=white>{0}%</color> +{1}";

} // namespace

void InfoUpgradeItem::Init(int parameter, int parameterAdd) {
    if (engine::ui::Text* text = txtParameter.get()) text->setText(formatText(kRow, parameter, parameterAdd));
}

void InfoUpgradeItem::Init(float parameter, float parameterAdd) {
    if (engine::ui::Text* text = txtParameter.get()) {
        text->setText(formatText(kRow, generalText(parameter), generalText(parameterAdd)));
    }
}

void InfoUpgradeItem::InitPercent(float parameter, float parameterAdd) {
    if (engine::ui::Text* text = txtParameter.get()) {
        // Both fractions are scaled by 100, but only the value gets a percent sign.
        text->setText(formatText(kRowPercent, generalText(parameter * 100.f), generalText(parameterAdd * 100.f)));
    }
}
