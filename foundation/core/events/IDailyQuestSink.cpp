/*
 * Keeps the one daily-quest sink in a function-local static that starts as the save-layer sink, so
 * Current() has an object to dereference from the first call on.
 */
#include "foundation/core/events/IDailyQuestSink.h"

#include "foundation/save/PlayerPrefManager.h"

namespace {

class SaveLayerSink final : public IDailyQuestSink {
public:
    void UpdateQuestDaily(TYPE_DAILY_QUEST type, int amount) override { PlayerPrefManager::SetAmountDailyQuest(type, amount); }
};

std::unique_ptr<IDailyQuestSink>& registered() {
    static std::unique_ptr<IDailyQuestSink> sink = std::make_unique<SaveLayerSink>();
    return sink;
}

} // namespace

void IDailyQuestSink::Register(std::unique_ptr<IDailyQuestSink> sink) {
    // Replacing the sink destroys the old one, so a reference kept from an earlier Current()
    // dangles.
    registered() = sink ? std::move(sink) : std::make_unique<SaveLayerSink>();
}

IDailyQuestSink& IDailyQuestSink::Current() { return *registered(); }
