#pragma once

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyObjectPool.h"
#include "enemies/core/EnemyWorld.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "enemies/projectiles/EnemyShot.h"

#include <algorithm>
#include <vector>

namespace enemy_test {

// An enemy with a shot pattern added to it, as a template would list it.
class ShotWorld : public EnemyWorld {
public:
    // On an object of its own, so each case starts with a fresh shot.
    template <typename Shot>
    Shot& AddShot(AbsEnemyController& shooter, const EnemyShotDef& def) {
        engine::Object& holder = engine::Object::create("Shot");
        holder.transform().setPosition(shooter.transform().position());
        Shot& shot = holder.addComponent<Shot>();
        ApplyEnemyShotDef(shot, def);
        shot.Init(&shooter, 0);
        return shot;
    }
    static void ReleaseAll(const char* prefab) {
        for (VlyBullet* b : Live(prefab)) VlyObjectPool::instance().ReleaseBullet(b, false);
    }

    static std::vector<VlyBullet*> Live(const char* prefab) {
        return VlyObjectPool::instance().GetActiveBulletsList(prefab);
    }
    // The live bullets' angles, in the order fired.
    static std::vector<float> Angles(const char* prefab) {
        std::vector<float> angles;
        for (VlyBullet* b : Live(prefab)) angles.push_back(b->m_angle);
        std::sort(angles.begin(), angles.end());
        return angles;
    }
    static void Face(AbsEnemyController& e, int dir) {
        engine::Transform& facing = e.interfaceController->TransSpider();
        engine::Vec3 s = facing.localScale();
        s.x = static_cast<float>(dir) * std::abs(s.x);
        facing.setLocalScale(s);
    }
};

} // namespace enemy_test
