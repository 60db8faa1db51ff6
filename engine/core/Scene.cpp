/*
 * Defines the destructor where Object is complete, as deleting the roots requires.
 */
#include "engine/core/Scene.h"

#include "engine/core/Object.h"

namespace engine {

Scene::~Scene() = default;

} // namespace engine
