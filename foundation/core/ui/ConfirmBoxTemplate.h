#pragma once

namespace engine {
class Object;
}

// Builds the message box's hierarchy on root, in the theme's look: its own overlay canvas above
// the game's panels, the dimming background, the panel (shadow and face) with title, message,
// yes and no buttons and the close button. Where each part goes is the box's own layout.
void BuildConfirmBox(engine::Object& root);
