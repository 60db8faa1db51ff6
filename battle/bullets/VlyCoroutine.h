#pragma once

#include "battle/bullets/VlySingletonComponent.h"
#include "engine/core/Routine.h"

// The scene's host for routines that must outlive the shot that started them (auto-release
// waits keep running when their shot is disabled).
class VlyCoroutine final : public VlySingletonComponent<VlyCoroutine> {
public:
    static constexpr const char* kObjectName = "VlyCoroutine";

    static engine::RoutineHandle StartIE(engine::Routine routine);
};
