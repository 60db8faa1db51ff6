/*
 * The base refresh hook only logs; it ignores the path.
 */
#include "foundation/data/ScriptableObjectManager.h"

#include "engine/core/Log.h"

void ScriptableObjectManager::RefreshData(std::string_view) {
    engine::Log::info("Refresh Data");
}
