#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class ContactListener2D;
class Object;

// The components of an object that take contacts, found once and kept while the object's
// component list stays the same. Components are only ever appended (with a fresh instance id)
// or removed, so the count and the last id tell whether the list changed.
class ContactListenerCache final {
public:
    struct Entry {
        Ref<Component> component;
        ContactListener2D* listener;
    };
    // Shared, so a delivery keeps its list when a handler changes the object's components.
    using List = std::shared_ptr<const std::vector<Entry>>;

    // Valid until the next call.
    const List& get(const Object& object);

private:
    List list_;
    std::size_t count_ = 0;
    std::int64_t lastId_ = -1;
};

} // namespace engine
