/*
 * Switches the hit box object on and off; without a box both calls do nothing.
 */
#include "devtools/scenes/TestPlayerAttack.h"

#include "engine/core/Object.h"

namespace devtools {

void TestPlayerAttack::StartAttack() {
    if (boxAttack) boxAttack->setActive(true);
}

void TestPlayerAttack::EndAttack() {
    if (boxAttack) boxAttack->setActive(false);
}

} // namespace devtools
