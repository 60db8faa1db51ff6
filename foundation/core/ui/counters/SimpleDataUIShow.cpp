#include "foundation/core/ui/counters/SimpleDataUIShow.h"

#include "engine/ui/Text.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/save/PlayerPrefManager.h"

#include <algorithm>
#include <cstdlib>

void SimpleDataUIShow::Init(const GameDatabase& gameDatabase) {
    gameDatabase_ = &gameDatabase;
    PlayerPrefManager::UpdateData.add(this, &SimpleDataUIShow::UpdateData);
    UpdateData(typeShow);
    isInit = true;
}

void SimpleDataUIShow::UpdateData(USER_DATA_SIMPLE) {}

// A value that changed while the counter was hidden shows when it is shown again.
void SimpleDataUIShow::onEnable() {
    if (isInit) UpdateData(typeShow);
}

void SimpleDataUIShow::onDestroy() { PlayerPrefManager::UpdateData.remove(this, &SimpleDataUIShow::UpdateData); }

// A counter set up on a panel that never woke (a battle shop never opened) gets no onDestroy
// when its scene goes, so it stops listening here too.
SimpleDataUIShow::~SimpleDataUIShow() { PlayerPrefManager::UpdateData.remove(this, &SimpleDataUIShow::UpdateData); }

void SimpleDataUIShow::CountUp(const engine::Ref<engine::ui::Text>& text, int from, int to, std::optional<int> max) {
    if (!text) return;
    const float seconds = std::clamp(static_cast<float>(std::abs(to - from)) * 0.05f, 0.f, 1.f);
    // The tween stops with the text, so the writer never outlives it.
    GameUtils::TextSetter write = [text](const std::string& shown) {
        if (engine::ui::Text* t = text.get()) t->setText(shown);
    };
    if (max) {
        GameUtils::ChangeText(std::move(write), from, to, *max, seconds, text);
    } else {
        GameUtils::ChangeText(std::move(write), from, to, seconds, text);
    }
}
