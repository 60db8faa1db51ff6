#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

// Text in the world (damage numbers). One em is fontSize * characterSize / 10 world units
// tall before the object's scale, so fontSize 10 at characterSize 1 stands one unit high.
// The alignment says which point of the text sits on the object's position.
class TextMesh final : public Renderer {
public:
    std::string text;
    float fontSize = 13.f;
    float characterSize = 1.f;
    Color color = Color::white();
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    // A ring of the text in this colour drawn behind it (alpha 0: none), outlineWidth ems
    // thick, so the text reads on any ground; it fades out in the second half of the text's fade.
    Color outlineColor = Color::clear();
    float outlineWidth = 0.08f;

    static constexpr float kUnitsPerFontSize = 0.1f;

    // Height of one em in world units, scale included.
    float worldFontHeight() const;

    void submit(DrawList& list, const RenderView& view) override;
};

} // namespace engine
