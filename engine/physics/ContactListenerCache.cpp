/*
 * Rescans an object's components only when their count or last instance id has changed, and
 * otherwise returns the stored list.
 */
#include "engine/physics/ContactListenerCache.h"

#include "engine/core/Object.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {

const ContactListenerCache::List& ContactListenerCache::get(const Object& object) {
    const auto& components = object.components();
    std::int64_t lastId = components.empty() ? 0 : components.back()->instanceId();
    // Removing 7 from ids 4, 7, 9 and adding 12 keeps the count, but the last id differs.
    if (list_ && components.size() == count_ && lastId == lastId_) return list_;
    auto fresh = std::make_shared<std::vector<Entry>>();
    for (const auto& c : components) {
        if (auto* listener = dynamic_cast<ContactListener2D*>(c.get())) fresh->push_back({Ref<Component>(c.get()), listener});
    }
    list_ = std::move(fresh);
    count_ = components.size();
    lastId_ = lastId;
    return list_;
}

} // namespace engine
