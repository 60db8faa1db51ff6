/*
 * Runs the template registration of bullets, ordinary families and bosses from one place.
 * EnemyTemplatePaths returns a copy of the shared path list, so it holds only what was registered
 * before the call.
 */
#include "enemies/EnemyTemplates.h"

#include "enemies/bosses/BossTemplates.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/kinds/bats/BatTemplates.h"
#include "enemies/kinds/skeletons/SkeletonTemplates.h"
#include "enemies/kinds/spiders/SpiderTemplates.h"
#include "enemies/kinds/worm/WormTemplates.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"

void RegisterEnemyTemplates() {
    RegisterEnemyBulletTemplates();
    RegisterBatTemplates();
    RegisterSpiderTemplates();
    RegisterSkeletonTemplates();
    RegisterWormTemplates();
    RegisterBossTemplates();
}
std::vector<std::string> EnemyTemplatePaths() { return RegisteredEnemyTemplatePaths(); }
