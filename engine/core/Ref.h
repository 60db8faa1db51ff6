#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a weak handle can point at: the life token dies with the object,
// so handles read as absent from then on, whoever still holds them.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)), id_(nextId()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    const std::shared_ptr<char>& lifeToken() const { return token_; }
    // Unique for the whole run; never reused.
    std::int64_t instanceId() const { return id_; }

protected:
    ~Lifetime() = default;
    void endLife() { token_.reset(); }

private:
    static std::int64_t nextId() {
        static std::int64_t counter = 0;
        return ++counter;
    }
    std::shared_ptr<char> token_;
    std::int64_t id_;
};

// Weak handle to an object or component. Reads as null once its target is destroyed
// (at the end of the frame its destroy was requested in) or its scene is unloaded.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    template <typename U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

template <typename T>
Ref<T> refOf(T* target) { return Ref<T>(target); }

} // namespace engine
