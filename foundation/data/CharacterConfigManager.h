#pragma once

#include "foundation/data/Character.h"
#include "foundation/data/ScriptableObjectManager.h"

#include <vector>

// The heroes, in table order.
class CharacterConfigManager final : public ScriptableObjectManager {
public:
    // The first hero with the id, or nothing.
    const Character* GetCharacterConfig(int id) const;
    const std::vector<Character>& GetAllCharacter() const { return listCharacter; }

    std::vector<Character> listCharacter;
};
