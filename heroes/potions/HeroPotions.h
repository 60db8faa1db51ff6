#pragma once

#include <string>

// Gives every hero template its potions (AbsHeroItemController) and their effect objects,
// shown on the hero when one is drunk and hidden again by themselves. Call once at start-up,
// after RegisterHeroTemplates(); later calls do nothing.
void RegisterHeroPotions();

// The look of a potion's effect on the hero, and how long it shows.
struct PotionEffectDef {
    std::string skeleton;
    float timeOut = 1.2f; // seconds
};
