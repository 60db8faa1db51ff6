/*
 * Runs the shake as a routine per enable and looks for the CameraShake in start() and again after
 * the wait, so one that appears in between is still used; with none, nothing shakes.
 */
#include "battle/world/ShakeCamObject.h"

#include "engine/camera/CameraShake.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"

void ShakeCamObject::start() {
    if (!shakeCam) shakeCam = engine::findFirstObjectOfType<engine::CameraShake>();
}

void ShakeCamObject::onEnable() { startRoutine(Shake()); }

engine::Routine ShakeCamObject::Shake() {
    co_await engine::Wait::seconds(delay);
    if (!shakeCam) shakeCam = engine::findFirstObjectOfType<engine::CameraShake>();
    if (engine::CameraShake* shake = shakeCam.get()) {
        shake->shake(duration, strength, vibrate, 0.1f, -1.f, {}, 0.1f, engine::CameraTime::Scaled);
    }
}
