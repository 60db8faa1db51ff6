/*
 * Keeps live bullets in numbered slots and steps them once per UpdateBullets call. A bullet stores
 * its own slot number, so adding and removing need no search, and -1 marks it as unlisted.
 */
#include "battle/bullets/VlyBulletManager.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyCoroutine.h"
#include "battle/bullets/VlyObjectPool.h"
#include "battle/bullets/VlyTimer.h"

void VlyBulletManager::onInstanceAwake() {
    m_bulletList.reserve(kInitialCapacity);
    // Asking for the three instances here makes sure they exist before the first bullet moves.
    VlyTimer::instance();
    VlyObjectPool::instance();
    VlyCoroutine::instance();
}

void VlyBulletManager::onDestroy() {
    for (VlyBullet* bullet : m_bulletList) {
        if (bullet) bullet->registrySlot_ = -1;
    }
    m_bulletList.clear();
}

void VlyBulletManager::AddBullet(VlyBullet& bullet) {
    if (bullet.registrySlot_ >= 0) return;
    std::size_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.top();
        freeSlots_.pop();
        m_bulletList[slot] = &bullet;
    } else {
        slot = m_bulletList.size();
        m_bulletList.push_back(&bullet);
    }
    bullet.registrySlot_ = static_cast<int>(slot);
}

void VlyBulletManager::RemoveBullet(VlyBullet& bullet) {
    const int slot = bullet.registrySlot_;
    // The slot must still hold this very bullet, so a stale number cannot empty another bullet's
    // slot.
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_bulletList.size() || m_bulletList[slot] != &bullet) return;
    m_bulletList[slot] = nullptr;
    freeSlots_.push(static_cast<std::size_t>(slot));
    bullet.registrySlot_ = -1;
}

void VlyBulletManager::UpdateBullets() {
    // Saved and restored so that a walk started inside another gets its own stamp and the outer
    // one resumes under its old stamp.
    const std::uint64_t outer = walk_;
    walk_ = ++walks_;
    // The size is read afresh each turn: a bullet appended during the walk still moves in it.
    for (std::size_t i = 0; i < m_bulletList.size(); ++i) {
        if (VlyBullet* bullet = m_bulletList[i]) bullet->UpdateMove();
    }
    walk_ = outer;
}

void VlyBulletManager::RemoveAllBulletAppear() {
    VlyObjectPool& pool = VlyObjectPool::instance();
    for (std::size_t i = 0; i < m_bulletList.size(); ++i) {
        if (VlyBullet* bullet = m_bulletList[i]) pool.ReleaseBullet(bullet, false);
    }
}
