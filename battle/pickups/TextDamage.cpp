/*
 * Runs a floating number through its timed states, with timeOut counting down the current one, and
 * despawns it after the last. awake sets up the text and records the scale; onEnable rewinds the
 * animation so that a pooled number can play again. The spawner sets the digits and colour
 * afterwards.
 */
#include "battle/pickups/TextDamage.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "foundation/core/helpers/SimplePool.h"

#include <string>

void TextDamage::awake() {
    color = engine::Color::white();
    if (!textMesh) textMesh = getComponent<engine::TextMesh>();
    if (textMesh) {
        textMesh->sortingOrder = sortingLayer;
        textMesh->setSortingLayerName(sortingLayerName);
    }
    originScale = transform().localScale();
}

void TextDamage::onEnable() {
    currentState = State::ScaleUp;
    timeOut = timeScaleUp;
    // Only the alpha is restored: the last use's hue stays until SetCritical or SetColor replaces
    // it.
    color.a = 1.f;
    ApplyColor();
    // Growing and shrinking run in whole frames and need not cancel out, so the recorded scale is
    // put back.
    transform().setLocalScale(originScale);
}

void TextDamage::SetText(const std::string& text) {
    if (textMesh) textMesh->text = text;
}

void TextDamage::SetDamage(int damage) {
    if (textMesh) textMesh->fontSize = damage < 100 ? 15.f : 20.f;
    SetText(std::to_string(damage));
}

void TextDamage::SetCritical(bool isCritical) {
    SetColor(isCritical ? engine::Color{1.f, 0.92f, 0.016f, 1.f} : engine::Color::white());
}

void TextDamage::SetColor(engine::Color c) {
    color = c;
    ApplyColor();
}

void TextDamage::ApplyColor() {
    if (textMesh) textMesh->color = color;
}

void TextDamage::update() {
    // A change of state takes a frame of its own, without movement, and the next state starts with
    // its full time.
    if (timeOut <= 0.f) {
        switch (currentState) {
        case State::ScaleUp:
            currentState = State::ScaleDown;
            timeOut = timeScaleDown;
            break;
        case State::ScaleDown:
            currentState = State::Flyup;
            timeOut = timeFlyup;
            break;
        case State::Flyup:
            SimplePool::Despawn(&object());
            break;
        }
        return;
    }
    const float dt = engine::Time::deltaTime();
    timeOut -= dt;
    engine::Transform& t = transform();
    engine::Vec3 position = t.position();
    engine::Vec3 scale = t.localScale();
    switch (currentState) {
    case State::ScaleUp:
        t.setLocalScale({scale.x + speedScaleUp * dt, scale.y + speedScaleUp * dt, scale.z});
        position.y += speedFlyup * 0.5f * dt;
        break;
    case State::ScaleDown:
        t.setLocalScale({scale.x - speedScaleDown * dt, scale.y - speedScaleDown * dt, scale.z});
        position.y += speedFlyup * 0.5f * dt;
        break;
    case State::Flyup:
        position.y += speedFlyup * dt;
        // Spreads the fade over the whole state: with 0.5 seconds, a frame of 0.05 takes 0.1 off
        // the alpha.
        if (timeFlyup > 0.f) color.a -= dt / timeFlyup;
        ApplyColor();
        break;
    }
    t.setPosition(position);
}
