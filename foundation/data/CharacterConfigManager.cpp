/*
 * Finds a hero by a front-to-back search, returning a pointer into listCharacter.
 */
#include "foundation/data/CharacterConfigManager.h"

const Character* CharacterConfigManager::GetCharacterConfig(int id) const {
    for (const auto& character : listCharacter) {
        if (character.ID == id) return &character;
    }
    return nullptr;
}
