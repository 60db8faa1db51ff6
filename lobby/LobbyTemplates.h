#pragma once

// The lobby's object templates and its extensions of the foundation's, one line each; the game
// registers them at start-up after the foundation's and the battle's templates.
void RegisterLobbyTemplates();
