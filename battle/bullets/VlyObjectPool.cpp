/*
 * Hands out bullets by template and takes them back for reuse. GetBullet wakes an inactive one or
 * makes a new one, then lists it with the bullet manager; ReleaseBullet unlists it and switches it
 * off or destroys it. An object's own active flag is what marks a pooled bullet as free or in use,
 * so switching a bullet off by other means also makes it available.
 */
#include "battle/bullets/VlyObjectPool.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyBulletManager.h"
#include "engine/core/Templates.h"

void VlyObjectPool::onInstanceAwake() {
    m_pooledKeyList.reserve(kKeyCapacity);
    m_pooledBulletDic.reserve(kKeyCapacity);
    for (const InitializePool& entry : m_initializePoolList) CreatePool(entry.m_bulletPrefab, entry.m_initialPoolNum);
}

VlyBullet* VlyObjectPool::GetBullet(const std::string& bulletPrefab, engine::Vec3 position, engine::Vec3 rotation,
                                    bool forceInstantiate) {
    return GetBullet(bulletPrefab, position, rotation, &object(), forceInstantiate);
}

VlyBullet* VlyObjectPool::GetBullet(const std::string& bulletPrefab, engine::Vec3 position, engine::Vec3 rotation,
                                    engine::Object* parent, bool forceInstantiate) {
    if (bulletPrefab.empty()) return nullptr;
    auto found = m_pooledBulletDic.find(bulletPrefab);
    // First use of this template: its list is set up even if the template then turns out to be
    // unknown.
    if (found == m_pooledBulletDic.end()) {
        m_pooledKeyList.push_back(bulletPrefab);
        found = m_pooledBulletDic.emplace(bulletPrefab, std::vector<engine::Ref<VlyBullet>>{}).first;
        found->second.reserve(kListCapacity);
    }
    std::vector<engine::Ref<VlyBullet>>& list = found->second;

    VlyBullet* bullet = nullptr;
    if (!forceInstantiate) {
        // Going from the back lets dead entries be erased on the way without skipping any entry
        // still to be checked.
        for (std::size_t i = list.size(); i-- > 0;) {
            VlyBullet* candidate = list[i].get();
            if (!candidate || candidate->object().destroyRequested()) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (candidate->object().activeSelf()) continue;
            // Placed before it is activated, so whatever runs on activation already sees the new
            // position and rotation. The requested parent is not applied to a reused bullet.
            candidate->transform().setLocalPosition(position);
            candidate->transform().setLocalEulerAngles(rotation);
            candidate->object().setActive(true);
            bullet = candidate;
            break;
        }
    }
    if (!bullet) {
        engine::Object* made = engine::Templates::instantiate(bulletPrefab, parent ? parent : &object());
        if (!made) return nullptr;
        bullet = made->getComponent<VlyBullet>();
        // A template without a bullet component gets a plain one.
        if (!bullet) bullet = &made->addComponent<VlyBullet>();
        made->transform().setLocalPosition(position);
        made->transform().setLocalEulerAngles(rotation);
        // New bullets join the list even when forced, so they can be reused after release.
        list.emplace_back(bullet);
    }
    VlyBulletManager::instance().AddBullet(*bullet);
    return bullet;
}

void VlyObjectPool::ReleaseBullet(VlyBullet* bullet, bool destroy) {
    if (!bullet || bullet->object().destroyRequested()) return;
    // Unlisted before the object is switched off or destroyed, so the manager's next walk no
    // longer reaches it.
    if (VlyBulletManager* manager = VlyBulletManager::existing()) manager->RemoveBullet(*bullet);
    if (destroy) {
        engine::Object::destroy(&bullet->object());
    } else {
        bullet->object().setActive(false);
    }
}

void VlyObjectPool::CreatePool(const std::string& bulletPrefab, int count) {
    for (int i = 0; i < count; ++i) {
        // Forcing a new instance matters: each bullet is released at once, so an unforced call
        // would keep getting the same one back and the pool would hold just one.
        VlyBullet* bullet = GetBullet(bulletPrefab, {}, {}, true);
        if (!bullet) return;
        ReleaseBullet(bullet, false);
    }
}

std::vector<VlyBullet*> VlyObjectPool::GetActiveBulletsList(const std::string& bulletPrefab) const {
    std::vector<VlyBullet*> out;
    auto found = m_pooledBulletDic.find(bulletPrefab);
    if (found == m_pooledBulletDic.end()) return out;
    for (const auto& ref : found->second) {
        // Unlike the search for a free bullet, this also leaves out bullets whose parent is
        // inactive.
        if (VlyBullet* b = ref.get(); b && b->object().activeInHierarchy()) out.push_back(b);
    }
    return out;
}

int VlyObjectPool::GetActiveBulletsCount() const {
    int count = 0;
    for (const auto& [key, list] : m_pooledBulletDic) {
        for (const auto& ref : list) {
            if (VlyBullet* b = ref.get(); b && b->object().activeInHierarchy()) ++count;
        }
    }
    return count;
}
