#pragma once

// The phases of the timed boss skills (the skeleton boss's hands, Anubis's jumps).
enum class StateAttackBoss : int { FADE_OUT = 0, ATTACK = 1, FADE_IN = 2, END_ATTACK = 3 };
