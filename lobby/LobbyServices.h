#pragma once

// What the lobby provides to the layers below it, registered once at start-up (after the
// foundation's templates): the sink of daily-quest progress, and the currency fly-in on the
// app root's global canvas.
void RegisterLobbyServices();
