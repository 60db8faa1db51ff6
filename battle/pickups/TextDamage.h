#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class TextMesh;
}

// One floating number: it grows, shrinks, then rises and fades, and goes back to the pool.
class TextDamage final : public engine::Component {
public:
    enum class State : int { ScaleUp = 0, ScaleDown = 1, Flyup = 2 };

    float timeScaleUp = 0.1f;   // seconds
    float timeScaleDown = 0.1f; // seconds
    float timeFlyup = 0.5f;     // seconds
    float speedScaleUp = 3.f;   // scale units per second
    float speedScaleDown = 3.f; // scale units per second
    float speedFlyup = 2.f;     // units per second (half of it while scaling)
    int sortingLayer = 10;      // the renderer's sorting order
    std::string sortingLayerName = "Effect";
    engine::TextMesh* textMesh = nullptr;
    engine::Color color = engine::Color::white();
    float timeOut = 0.f;
    engine::Vec3 originScale{1.f, 1.f, 1.f};
    State currentState = State::ScaleUp;

    void SetText(const std::string& text);
    // Font size 15 below 100, else 20.
    void SetDamage(int damage);
    void SetCritical(bool isCritical);
    void SetColor(engine::Color c);

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void ApplyColor();
};
