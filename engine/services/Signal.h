#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::services {

// The listener list of a service event, as the SDKs have: add returns an id for remove;
// listeners run in the order they were added. Removing (or adding) during an emit is safe:
// a removed listener is not called again, an added one waits for the next emit.
template <typename... Args>
class Signal final {
public:
    using Slot = std::function<void(Args...)>;

    int connect(Slot slot) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(slot), true});
        entries_.push_back(entry);
        return entry->id;
    }

    void disconnect(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->connected = false;
                entries_.erase(it);
                return;
            }
        }
    }

    void emit(Args... args) const {
        auto snapshot = entries_;
        for (auto& entry : snapshot) {
            if (entry->connected) entry->slot(args...);
        }
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        Slot slot;
        bool connected;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

} // namespace engine::services
