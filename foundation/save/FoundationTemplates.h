#pragma once

// The object templates of the foundation, one line each; the game registers them at start-up
// before the start scene loads. Higher layers extend a template to add their parts (the lobby
// adds the currency fly-in to the app root); registering a path again is an error.
void RegisterFoundationTemplates();
