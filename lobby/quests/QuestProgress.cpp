/*
 * Writes a quest's progress as text and as a bar fill.
 */
#include "lobby/quests/QuestProgress.h"

#include "engine/ui/Image.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"

#include <algorithm>

namespace QuestProgress {

void Show(const engine::Ref<engine::ui::Text>& text, const engine::Ref<engine::ui::Image>& fill, int current, int needed) {
    ScreenParts::SetText(text, formatText("{0}/{1}", current, needed));
    if (engine::ui::Image* bar = fill.get()) {
        // Cast to float because integer division would drop the fraction: 3 of 4 fills 0.75, and 7
        // of 5 is clamped to 1.
        const float share = needed > 0 ? static_cast<float>(current) / static_cast<float>(needed) : 1.f;
        bar->setFillAmount(std::clamp(share, 0.f, 1.f));
    }
}

} // namespace QuestProgress
