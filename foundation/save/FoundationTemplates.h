#pragma once

// The object templates of the foundation, one line each; the game registers them at start-up
// before the start scene loads. Higher layers may register a template again to add their
// parts (the lobby adds the currency fly-in to the app root).
void RegisterFoundationTemplates();
