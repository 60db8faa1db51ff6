#pragma once

#include "engine/prefs/Prefs.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/MenuFixture.h"

namespace daily_test {

// The lobby of a returning player, for the daily panels.
class DailyFixture : public testing_support::MenuFixture {
protected:
    // The back key, and the frames the top panel takes to close.
    void closeTop() {
        back();
        frames(10);
    }
    // Quits and forgets the save: the next case of a table starts a new game.
    void fresh() {
        close();
        engine::Prefs::instance().deleteAll();
        engine::Prefs::resetInstance();
    }
};

} // namespace daily_test
