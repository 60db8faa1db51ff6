/*
 * Runs a list of shots as one routine: StartShotRoutine, called directly or by StartOnAwake,
 * launches ShotRoutine, which fires an entry, waits and moves on. m_shooting both guards against a
 * second run and, once onDisable clears it, ends the loop at its next check. The routine works on
 * a copy of m_shotList, so edits to that list show at the next start, or at the next refill in
 * random order.
 */
#include "battle/bullets/VlyShotCtrl.h"

#include "battle/bullets/VlyBaseShot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

void VlyShotCtrl::start() {
    if (m_startOnAwake) startRoutine(StartOnAwake());
}

void VlyShotCtrl::onDisable() { m_shooting = false; }

engine::Routine VlyShotCtrl::StartOnAwake() {
    if (m_startOnAwakeDelay > 0.f) co_await VlyUtil::WaitForSeconds(m_startOnAwakeDelay);
    StartShotRoutine();
}

void VlyShotCtrl::StartShotRoutine() { startRoutine(ShotRoutine()); }

void VlyShotCtrl::StopShotRoutine() {
    // This also drops a start still waiting in StartOnAwake. The flag is cleared by hand because a
    // stopped ShotRoutine doesn't reach its own last lines, finished callbacks included.
    stopAllRoutines();
    m_shooting = false;
}

engine::Routine VlyShotCtrl::ShotRoutine() {
    const auto hasShot = [](const ShotInfo& info) { return info.m_shotObj.get() != nullptr; };
    const auto waits = [](const ShotInfo& info) { return info.m_afterDelay > 0.f; };
    if (m_shotList.empty()) {
        engine::Log::warning("Cannot shot because ShotList is not set.");
        co_return;
    }
    if (std::none_of(m_shotList.begin(), m_shotList.end(), hasShot)) {
        engine::Log::warning("Cannot shot because all ShotObj of ShotList is not set.");
        co_return;
    }
    // Such a loop would never reach a co_await, and so never hand control back.
    if (m_loop && std::none_of(m_shotList.begin(), m_shotList.end(), waits)) {
        engine::Log::warning("Cannot shot because loop is true and all AfterDelay of ShotList is zero.");
        co_return;
    }
    if (m_shooting) {
        engine::Log::warning("Already shooting.");
        co_return;
    }
    m_shooting = true;
    m_workShotInfoList.reserve(kWorkListCapacity);
    m_workShotInfoList = m_shotList;
    std::size_t index = 0;
    // The list may be emptied by a change while the sequence waits.
    while (m_shooting && !m_workShotInfoList.empty()) {
        if (m_atRandom) index = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(m_workShotInfoList.size())));
        const ShotInfo info = m_workShotInfoList[index];
        if (VlyBaseShot* shot = info.m_shotObj.get()) {
            shot->SetShotCtrl(this);
            shot->Shoot();
        }
        // An entry without a shot still waits its delay, so it acts as a pause.
        if (info.m_afterDelay > 0.f) co_await VlyUtil::WaitForSeconds(info.m_afterDelay);
        if (m_atRandom) {
            // Drawn entries leave the work list, so a list of three fires each entry once, in
            // random order, before the refill.
            m_workShotInfoList.erase(m_workShotInfoList.begin() + static_cast<std::ptrdiff_t>(index));
            if (m_workShotInfoList.empty()) {
                if (!m_loop) break;
                m_workShotInfoList = m_shotList;
            }
        } else if (++index >= m_workShotInfoList.size()) {
            if (!m_loop) break;
            index = 0;
        }
    }
    m_workShotInfoList.clear();
    // Listeners still see shooting() as true here; the flag falls after them.
    m_shotRoutineFinishedCallbackEvents();
    m_shooting = false;
}
