#pragma once

#include "engine/core/Listening.h"
#include "foundation/core/ui/AbsNotify.h"

// Lights while a daily quest or the clear-all reward can be claimed. Setting it up runs the
// once-a-day refresh of the quests (the panel's own), so the badge never lights for yesterday's;
// a day change while the lobby is open refreshes them the same way.
class DailyQuestNotify final : public AbsNotify {
public:
    void Init() override;
    bool CanShow() override;

private:
    void OnNewDay();
    engine::Listening listening_;
};
