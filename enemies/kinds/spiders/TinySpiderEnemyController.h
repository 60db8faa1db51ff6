#pragma once

#include "enemies/core/AbsEnemyController.h"

// The tiny spider walks up to the hero and bites: the common enemy as it stands.
class TinySpiderEnemyController final : public AbsEnemyController {};
