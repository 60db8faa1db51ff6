#pragma once

#include <optional>
#include <vector>

// The rules of a hero's battle skill list ("skill_hero_{id}", slot order), apart from the
// screens that show it. Saves are outside input, so a list is read through Selected.
namespace SkillSlots {

// The hero's list as the battle reads it: ids that are not the hero's are dropped, and a
// stored list with none of its own (the "1:2" a hero added after the first run reads) gives
// the hero's first two skills. Nothing stored, or nothing readable, is an empty list.
std::vector<int> Selected(int idHero);
// Slots of the hero at its level in the profile: 2, 3 from level 10, 4 from level 20.
int Capacity(int idHero);

// The list after a skill was unlocked: the id appended while there is room. An id already in
// the list is not appended again (only an edited save has it there). Nothing when unchanged.
std::optional<std::vector<int>> AfterUnlock(const std::vector<int>& selected, int capacity, int idSkill);

struct LevelFill {
    std::vector<int> list;
    // Whether a skill was appended: the slot marks must be read again.
    bool added = false;
};
// The list after the hero reached `level`: only at exactly 10 and 20 (where a slot opens),
// and only below capacity, the hero's unlocked skills it has reached and the list lacks are
// appended in database order until it is full. Nothing when no list is to be stored.
std::optional<LevelFill> AfterHeroLevel(int idHero, int level, const std::vector<int>& selected, int capacity);

} // namespace SkillSlots
