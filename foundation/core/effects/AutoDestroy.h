#pragma once

#include "engine/core/Component.h"
#include "foundation/core/enums/EnumNames.h"

// How an effect lets go of its object.
enum class TYPE_DESTROY : int { DISABLE = 0, DESPAWN = 1, DESTROY = 2 };

template <>
struct EnumNames<TYPE_DESTROY> {
    using E = TYPE_DESTROY;
    static constexpr auto entries = enumEntries<E>({
        {E::DISABLE, "DISABLE"},
        {E::DESPAWN, "DESPAWN"},
        {E::DESTROY, "DESTROY"},
    });
};

// Releases its object timeOut seconds of game time after it was enabled: hides it, returns it
// to its pool or destroys it. Hidden by anyone else first, it is released the same way, so a
// pooled effect goes back to its queue whoever hides it.
class AutoDestroy final : public engine::Component {
public:
    float timeOut = 1.f;
    TYPE_DESTROY typeDestroy = TYPE_DESTROY::DESPAWN;
    // Game time when it was last enabled.
    float timeStart = 0.f;

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void Release();
};
