/*
 * Counts the holders in a store belonging to the world and sets the flag from that count. held_
 * limits an object to one share, so its Release cannot take away another's.
 */
#include "lobby/tutorial/TutorialHold.h"

#include "engine/core/World.h"
#include "foundation/core/helpers/Context.h"

namespace {

struct HoldCount {
    int holders = 0;
};

} // namespace

void TutorialHold::Hold() {
    if (held_) return;
    held_ = true;
    ++engine::World::get<HoldCount>().holders;
    Context::IsPlayingTut = true;
}

void TutorialHold::Release() {
    if (!held_) return;
    held_ = false;
    int& holders = engine::World::get<HoldCount>().holders;
    if (holders > 0) --holders;
    // With two holders, the first release leaves 1 and the flag set; the second clears it.
    Context::IsPlayingTut = holders > 0;
}

int TutorialHold::Holders() { return engine::World::get<HoldCount>().holders; }
