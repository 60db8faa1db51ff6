/*
 * Walks the roots of every loaded scene in order and collects objects that are active in their
 * hierarchy and pass a test. The name and tag lookups differ only in that test and in whether they
 * stop early.
 */
#include "engine/core/Find.h"

namespace engine {
namespace {

template <typename Pred>
void collect(Pred pred, std::vector<Object*>& out, bool firstOnly) {
    for (Scene* scene : Runtime::current().scenes().loadedScenes()) {
        for (const auto& root : scene->roots()) {
            root->forEachInHierarchy([&](Object& o) {
                // The walk cannot be cut short here, so after the first hit the remaining objects
                // of this root are skipped one by one.
                if ((firstOnly && !out.empty()) || !o.activeInHierarchy()) return;
                if (pred(o)) out.push_back(&o);
            });
            if (firstOnly && !out.empty()) return;
        }
    }
}

} // namespace

Object* findObject(std::string_view name) {
    std::vector<Object*> out;
    collect([name](Object& o) { return o.name() == name; }, out, true);
    return out.empty() ? nullptr : out.front();
}

Object* findWithTag(std::string_view tag) {
    std::vector<Object*> out;
    collect([tag](Object& o) { return o.compareTag(tag); }, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Object*> findAllWithTag(std::string_view tag) {
    std::vector<Object*> out;
    collect([tag](Object& o) { return o.compareTag(tag); }, out, false);
    return out;
}

} // namespace engine
