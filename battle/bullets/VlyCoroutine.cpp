/*
 * Passes routines on to the one shared host, moving them in.
 */
#include "battle/bullets/VlyCoroutine.h"

engine::RoutineHandle VlyCoroutine::StartIE(engine::Routine routine) { return instance().startRoutine(std::move(routine)); }
