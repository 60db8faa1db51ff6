/*
 * Keeps the registered back actions in one list and, on a key release, walks the boxes, popups,
 * panels and scenes until one takes the key. Each entry gets a rising number from nextOrder_,
 * which gives both its age and an identity that survives changes to the list while actions run.
 */
#include "foundation/core/ui/BackKey.h"

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/BackObj.h"
#include "foundation/core/ui/BaseBox.h"
#include "foundation/core/ui/BaseScene.h"

#include <algorithm>

BackKey& BackKey::Owner() { return engine::Runtime::current().system<BackKey>(); }

void BackKey::Listen(engine::Component& owner, Layer layer, Action action) {
    BackKey& self = Owner();
    Forget(owner);
    self.entries_.push_back({engine::Ref<engine::Component>(&owner), layer, self.nextOrder_++, std::move(action)});
}

// Does not create the system, and does nothing without a runtime, so teardown can call it. Entries
// with dead owners go too.
void BackKey::Forget(const engine::Component& owner) {
    if (!engine::Runtime::exists()) return;
    BackKey* self = engine::Runtime::current().findSystem<BackKey>();
    if (!self) return;
    std::erase_if(self->entries_, [&owner](const Entry& e) { return !e.owner || e.owner.get() == &owner; });
}

bool BackKey::Offer() { return Owner().offer(); }

void BackKey::preUpdate() {
    if (engine::Input::getKeyUp(engine::Key::Back)) offer();
}

bool BackKey::offer() {
    if (Context::IsPlayingTut) return false;
    if (BaseBox* box = BaseBox::currentBaseBox()) {
        box->OnClickCloseButton();
        return true;
    }
    if (BackObj* popup = BaseScene::TopBackObj()) {
        if (popup->allowBack) popup->DoOff();
        return true;
    }
    return offerTo(Layer::Panel) || offerTo(Layer::Scene);
}

bool BackKey::offerTo(Layer layer) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    // Newest first; an action may listen or forget, so each is found again by its order.
    std::vector<std::uint64_t> orders;
    for (const Entry& e : entries_) {
        if (e.layer == layer && e.owner->isActiveAndEnabled()) orders.push_back(e.order);
    }
    // Sorting the reversed range puts the highest number first: 3, 7, 5 becomes 7, 5, 3.
    std::sort(orders.rbegin(), orders.rend());
    for (const std::uint64_t order : orders) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [order](const Entry& e) { return e.order == order; });
        if (it == entries_.end() || !it->owner) continue;
        // A copy, because the action may forget its own entry and so destroy the stored function
        // while it runs.
        const Action action = it->action;
        if (action()) return true;
    }
    return false;
}
