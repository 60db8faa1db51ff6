#pragma once

// What the lobby provides to the layers below it, registered once at start-up: the sink of
// daily-quest progress and the shop's side of the foundation's shop-tab choice.
void RegisterLobbyServices();
