/*
 * Keeps one program-wide registration of the arena's borders and answers each border query from
 * it, falling back to the default once the owner's life token has expired.
 */
#include "battle/bullets/ArenaBorders.h"

#include <memory>

namespace {

struct Registration {
    std::weak_ptr<char> owner;
    const IArenaBorders* borders = nullptr;

    const IArenaBorders* live() const { return owner.expired() ? nullptr : borders; }
};

Registration& registration() {
    static Registration r;
    return r;
}

} // namespace

void ArenaBorders::set(const engine::Component& owner, const IArenaBorders& borders) {
    registration() = {owner.lifeToken(), &borders};
}

// An empty token counts as expired, so both borders read as the defaults.
void ArenaBorders::clear() { registration() = {}; }

float ArenaBorders::left() {
    const IArenaBorders* b = registration().live();
    return b ? b->borderLeft() : kDefaultLeft;
}

float ArenaBorders::right() {
    const IArenaBorders* b = registration().live();
    return b ? b->borderRight() : kDefaultRight;
}
