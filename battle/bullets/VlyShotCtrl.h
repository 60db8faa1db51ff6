#pragma once

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

class VlyBaseShot;

// A sequencer of shots placed above them: it fires its list in order (or at random), waiting
// each entry's delay after it, once or in a loop, and the shots under it move their bullets
// in its plane. Placed in a scene it starts by itself after m_startOnAwakeDelay seconds.
class VlyShotCtrl final : public engine::Component {
public:
    struct ShotInfo {
        engine::Ref<VlyBaseShot> m_shotObj;
        // Seconds of bullet clock waited after firing this entry.
        float m_afterDelay = 0.f;
    };
    static constexpr std::size_t kWorkListCapacity = 32;

    VlyUtil::AXIS m_axisMove = VlyUtil::AXIS::X_AND_Y;
    bool m_startOnAwake = true;
    float m_startOnAwakeDelay = 1.f;
    bool m_loop = true;
    bool m_atRandom = false;
    std::vector<ShotInfo> m_shotList;
    engine::Multicast<void()> m_shotRoutineFinishedCallbackEvents;

    void start() override;
    void onDisable() override;
    // Refuses, with a warning, an empty list, a list without shots, an endless loop without
    // any wait, and a second start while the sequence runs.
    void StartShotRoutine();
    void StopShotRoutine();
    bool shooting() const { return m_shooting; }

private:
    engine::Routine StartOnAwake();
    engine::Routine ShotRoutine();

    bool m_shooting = false;
    std::vector<ShotInfo> m_workShotInfoList;
};
