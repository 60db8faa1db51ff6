#include "battle/ui/tutorial/TUT_ObjectMove.h"

#include "battle/combat/IHeroController.h"
#include "battle/ui/tutorial/TUT_FirstTUT.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

void TUT_ObjectMove::InitTUT(TUT_FirstTUT& controller, engine::Vec3 position) {
    tutController = &controller;
    transform().setPosition(position);
}

void TUT_ObjectMove::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().getComponentInParent<IHeroController>()) return;
    // Deactivated rather than handed back to the pool: there are only ever two.
    object().setActive(false);
    if (TUT_FirstTUT* controller = tutController.get()) controller->NextTUT();
}
