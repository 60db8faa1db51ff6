#pragma once

#include "battle/bullets/VlySingletonComponent.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

class VlyBullet;

// The live bullets, in slots: a removed bullet leaves an empty slot that the next added
// bullet takes (the lowest first), so the list never shrinks and a walk by index survives
// releases. The registry brings the bullet clock, pool and routine host with it, so bullets
// always move once they are out.
class VlyBulletManager final : public VlySingletonComponent<VlyBulletManager> {
public:
    static constexpr const char* kObjectName = "VlyBulletManager";
    static constexpr std::size_t kInitialCapacity = 200;

    // Ignored when the bullet is already listed.
    void AddBullet(VlyBullet& bullet);
    // Nothing when the bullet is not listed.
    void RemoveBullet(VlyBullet& bullet);
    // One motion step of every live bullet, in slot order.
    void UpdateBullets();
    // Names the walk of UpdateBullets under way (0 outside one): what cannot change during a
    // walk, a bullet may work out once for the whole walk.
    static std::uint64_t walkStamp() { return walk_; }
    // Returns every live bullet to the pool; the battle scene does this when it starts.
    void RemoveAllBulletAppear();

    std::size_t slotCount() const { return m_bulletList.size(); }
    std::size_t liveCount() const { return m_bulletList.size() - freeSlots_.size(); }
    const VlyBullet* slot(std::size_t i) const { return m_bulletList[i]; }

    void onDestroy() override;

protected:
    void onInstanceAwake() override;

private:
    // Bullets unregister in their disable handler, which runs before any destroy, so a
    // listed pointer is always alive.
    std::vector<VlyBullet*> m_bulletList;
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> freeSlots_;
    static inline std::uint64_t walk_ = 0;
    static inline std::uint64_t walks_ = 0;
};
