#pragma once

#include "battle/bullets/VlySingletonComponent.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class VlyBullet;

// A bullet template to pre-create when the pool is made.
struct InitializePool {
    std::string m_bulletPrefab;
    int m_initialPoolNum = 0;
};

// The bullets of a scene, kept per object template (the template's path is the key) and
// reused: nothing is made or destroyed in play once the pool is warm. Bullets live as
// children of the pool's object, which stands at the origin, so their local and world
// placements coincide.
class VlyObjectPool final : public VlySingletonComponent<VlyObjectPool> {
public:
    static constexpr const char* kObjectName = "VlyObjectPool";
    static constexpr std::size_t kKeyCapacity = 256;
    static constexpr std::size_t kListCapacity = 1024;

    std::vector<InitializePool> m_initializePoolList;

    // An inactive pooled bullet of the template (searched from the newest), else a new
    // instance; registered as live. None for an empty or unknown template.
    VlyBullet* GetBullet(const std::string& bulletPrefab, engine::Vec3 position, engine::Vec3 rotation,
                         bool forceInstantiate = false);
    // The same, with new instances made under `parent`.
    VlyBullet* GetBullet(const std::string& bulletPrefab, engine::Vec3 position, engine::Vec3 rotation,
                         engine::Object* parent, bool forceInstantiate);
    // Takes the bullet out of play: deactivated for reuse, or destroyed when asked.
    void ReleaseBullet(VlyBullet* bullet, bool destroy = false);
    // Makes `count` bullets of the template and puts them back, stopping at the first failure.
    void CreatePool(const std::string& bulletPrefab, int count);

    std::vector<VlyBullet*> GetActiveBulletsList(const std::string& bulletPrefab) const;
    int GetActiveBulletsCount() const;

protected:
    // Pre-creates the bullets of m_initializePoolList, in order.
    void onInstanceAwake() override;

private:
    std::vector<std::string> m_pooledKeyList;
    std::unordered_map<std::string, std::vector<engine::Ref<VlyBullet>>> m_pooledBulletDic;
};
