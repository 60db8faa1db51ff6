#pragma once

#include "enemies/core/AbsEnemyController.h"

// Big spider 01 is the common enemy, heavier: it walks up to the hero and bites.
class BigSpider01EnemyController final : public AbsEnemyController {};
