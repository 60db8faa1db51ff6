/*
 * Counts through GameUtils, giving it a setter with its own Ref to the text, tested again at every
 * call because the count outlasts ChangeText.
 */
#include "devtools/scenes/TestChangeText.h"

#include "engine/ui/Text.h"
#include "foundation/core/helpers/GameUtils.h"

namespace devtools {

void TestChangeText::ChangeText() {
    if (!textTest) return;
    engine::Ref<engine::ui::Text> text = textTest;
    GameUtils::ChangeText([text](const std::string& shown) {
        if (text) text->setText(shown);
    }, startValue, value, kDuration, engine::TweenTarget(textTest));
}

} // namespace devtools
