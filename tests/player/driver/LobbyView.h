#pragma once

#include <string>
#include <vector>

namespace test_player {

// What a player sees of the menu scene: whether the lobby shows, its open panels (their
// IndexExtraUIObject values, top first) and the scene in front.
struct LobbyView {
    bool inLobby = false;
    std::vector<int> openPanels;
    std::string scene;

    int topPanel() const { return openPanels.empty() ? -1 : openPanels.front(); }
};

} // namespace test_player
