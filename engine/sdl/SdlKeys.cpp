/*
 * Maps SDL scancodes to the game's keys by searching a constant table from its first entry, giving
 * nothing for a scancode it does not list.
 */
#include "engine/sdl/SdlKeys.h"

#include <SDL.h>

#include <utility>

namespace engine {

std::optional<Key> keyFromScancode(int scancode) {
    // Several scancodes may share a Key, as Return and keypad Enter do, and Input cannot tell them
    // apart. A scancode should appear once, since the first match wins.
    static constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
        {SDL_SCANCODE_ESCAPE, Key::Back}, {SDL_SCANCODE_AC_BACK, Key::Back}, {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_D, Key::D}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L}, {SDL_SCANCODE_U, Key::U},
        {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P}, {SDL_SCANCODE_1, Key::Num1},
        {SDL_SCANCODE_2, Key::Num2}, {SDL_SCANCODE_3, Key::Num3}, {SDL_SCANCODE_KP_1, Key::Num1},
        {SDL_SCANCODE_KP_2, Key::Num2}, {SDL_SCANCODE_KP_3, Key::Num3}, {SDL_SCANCODE_F1, Key::F1},
    };
    for (const auto& [code, key] : kKeys) {
        if (code == scancode) return key;
    }
    return std::nullopt;
}

} // namespace engine
