#pragma once

// The shop's tables.
#include "foundation/data/ShopChestManager.h"
#include "foundation/data/ShopFuelManager.h"
#include "foundation/data/ShopGoldManager.h"
#include "foundation/data/ShopItemManager.h"
