/*
 * Reuses objects per template instead of making and destroying them. Spawn() finds or makes the
 * template's pool and takes an object from it; a new copy gets a PoolMember, and Despawn() follows
 * that mark back to the same pool. The mark's queued_ flag is set when the object enters the queue
 * and cleared when it leaves, which keeps one object from being queued twice and handed to two
 * users.
 */
#include "foundation/core/helpers/SimplePool.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

class SimplePool::Pool final {
public:
    explicit Pool(std::string templatePath) : template_(std::move(templatePath)) {}

    engine::Object* Spawn(engine::Vec3 position, float rotationZ, bool isActive);
    void Despawn(engine::Object& object, PoolMember& member);

private:
    std::deque<engine::Ref<engine::Object>> inactive_;
    std::string template_;
};

namespace {

struct Pools {
    // PoolMember::myPool is a raw pointer to one of these pools, so an entry must not be erased
    // while its objects live. std::less<> lets poolOf() search by string_view without building a
    // string.
    std::map<std::string, std::unique_ptr<SimplePool::Pool>, std::less<>> byTemplate;
};

std::map<std::string, std::unique_ptr<SimplePool::Pool>, std::less<>>& pools() {
    return engine::World::get<Pools>().byTemplate;
}

SimplePool::Pool* poolOf(std::string_view templatePath) {
    auto it = pools().find(templatePath);
    return it == pools().end() ? nullptr : it->second.get();
}

} // namespace

engine::Object* SimplePool::Pool::Spawn(engine::Vec3 position, float rotationZ, bool isActive) {
    engine::Object* object = nullptr;
    // Entries destroyed meanwhile (or about to be, at the end of this frame) are dropped.
    while (!inactive_.empty() && !object) {
        object = inactive_.front().get();
        inactive_.pop_front();
        if (object && object->destroyRequested()) object = nullptr;
    }
    if (object) {
        // Without this the next Despawn() would take the object for one already queued and return
        // early, and it would never be reused.
        if (auto* member = object->getComponent<PoolMember>()) member->queued_ = false;
    } else {
        object = engine::Templates::instantiate(template_, position, rotationZ);
        if (!object) return nullptr;
        // Only a new copy needs the mark; a reused object still carries the one from its first
        // spawn.
        object->addComponent<PoolMember>().myPool = this;
    }
    object->transform().setPosition(position);
    object->transform().setRotationZ(rotationZ);
    // Comes after the move, so that a reused object wakes at its new place and not where it was
    // released.
    object->setActive(isActive);
    return object;
}

void SimplePool::Pool::Despawn(engine::Object& object, PoolMember& member) {
    if (object.activeSelf()) object.setActive(false);
    // Queued once however often it is released, and also when it was already hidden by its
    // own logic or spawned inactive, so that no pooled object is stranded outside its queue.
    if (member.queued_) return;
    member.queued_ = true;
    inactive_.emplace_back(&object);
}

// The starting capacity is only a hint: the queue grows as needed.
void SimplePool::Init(std::string_view templatePath, int /*qty*/) {
    // An existing pool is left as it is, so repeated calls keep its queue. An empty path gets no
    // pool.
    if (templatePath.empty() || poolOf(templatePath)) return;
    pools().emplace(std::string(templatePath), std::make_unique<Pool>(std::string(templatePath)));
}

engine::Object* SimplePool::Spawn(std::string_view templatePath, engine::Vec3 position, float rotationZ,
                                  bool isActive) {
    // Makes the pool on first use, so callers need not call Init() themselves. After it, a pool is
    // missing only when the path is empty.
    Init(templatePath, DEFAULT_POOL_SIZE);
    Pool* pool = poolOf(templatePath);
    if (!pool) {
        engine::Log::error("SimplePool: spawn without a template");
        return nullptr;
    }
    return pool->Spawn(position, rotationZ, isActive);
}

engine::Object* SimplePool::Spawn(std::string_view templatePath) { return Spawn(templatePath, engine::Vec3{}, 0.f, true); }

void SimplePool::Despawn(engine::Object* object) {
    if (!object) return;
    PoolMember* member = object->getComponent<PoolMember>();
    if (!member || !member->myPool) {
        engine::Object::destroy(object);
        return;
    }
    member->myPool->Despawn(*object, *member);
}
