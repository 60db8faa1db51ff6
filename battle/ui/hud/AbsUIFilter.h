#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class EventDispatcher;
class EventInGameManager;

// A bar drawn by the fill amount of its image. Each kind listens to its own signal and takes
// out exactly what it added when it goes.
class AbsUIFilter : public engine::Component {
public:
    engine::Ref<engine::ui::Image> iFilter;

    virtual void InitFirst() = 0;
    virtual void RefreshFilter(int a, int b);
    virtual void RefreshFilter(float a, float b);

protected:
    // The hubs listened to, kept weakly: at the scene's end they may already be gone.
    engine::Ref<EventInGameManager> hub_;
    engine::Ref<EventDispatcher> dispatcher_;
};

// The percentage a health bar shows: floor above 1 %, else ceil, so any health left shows at
// least 1 % and none shows 0 %.
int HealthPercent(float ratio);

class HealthFilterPlayer final : public AbsUIFilter {
public:
    engine::Ref<engine::ui::Text> textPercentHP;
    void InitFirst() override;
    void RefreshFilter(int a, int b) override;
    void RefreshFilter(float a, float b) override;
    void onDestroy() override;
};

class HealthFilterBoss final : public AbsUIFilter {
public:
    engine::Ref<engine::ui::Text> textPercentHP;
    // A full bar; listening begins with the first call.
    void InitFirst() override;
    void RefreshFilter(int a, int b) override;
    void RefreshFilter(float a, float b) override;
    void onDestroy() override;
};

// The timer of a running attack or defense potion: shows at the potion's button event, fills
// with its count-down, hides when it is over.
class ItemFilterPlayer : public AbsUIFilter {
public:
    void InitFirst() override;
    void RefreshFilter(float elapsed, float duration) override;
    void onDestroy() override;
    using AbsUIFilter::RefreshFilter;

protected:
    explicit ItemFilterPlayer(bool attack) : attack_(attack) {}

private:
    void OnStartCountDown();
    bool attack_;
};

class AttackItemFilterPlayer final : public ItemFilterPlayer {
public:
    AttackItemFilterPlayer() : ItemFilterPlayer(true) {}
};

class DefenseItemFilterPlayer final : public ItemFilterPlayer {
public:
    DefenseItemFilterPlayer() : ItemFilterPlayer(false) {}
};
