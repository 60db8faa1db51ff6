#pragma once

#include "enemies/core/AbsEnemyController.h"

// The spear, sword and wolf skeletons walk up to the hero and strike: the common enemy as it
// stands, each with its own reach and look.
class SpearSkeletonController final : public AbsEnemyController {};
class SwordSkeletonController final : public AbsEnemyController {};
class WolfSkeletonController final : public AbsEnemyController {};
