#pragma once

#include "foundation/data/Character.h"
#include "foundation/data/RecordTable.h"

#include <vector>

// The heroes, in table order.
struct CharacterConfigManager final : RecordTable<CharacterConfigManager, Character> {
    // The first hero with the id, or nothing.
    const Character* GetCharacterConfig(int id) const { return FirstWithId(id); }
    const std::vector<Character>& GetAllCharacter() const { return listCharacter; }

    std::vector<Character> listCharacter;
    static constexpr RecordList<CharacterConfigManager, Character> records{"listCharacter",
                                                                           &CharacterConfigManager::listCharacter};
};
