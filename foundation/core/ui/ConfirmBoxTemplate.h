#pragma once

namespace engine {
class Object;
}

// Builds the message box's hierarchy on root: its own overlay canvas above the game's panels,
// the dimming background, the panel with title, message, yes and no buttons in a row (a hidden
// one leaves the other centred) and the close button in the panel's corner.
void BuildConfirmBox(engine::Object& root);
