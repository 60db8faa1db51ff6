#pragma once

#include <string>
#include <string_view>
#include <vector>

// One screen or panel as the lobby's panel stack knows it. Declared once, in its layer's table
// (lobby/LobbyScreens.cpp, hero_screens/HeroScreenTemplates.cpp); see PanelStack.h, "Adding a screen".
struct ScreenDef {
    // Its IndexExtraUIObject value.
    int index = -1;
    // The object template whose root carries the screen's controller (an AbsController).
    std::string templatePath;
    // The back bar's title while it is open (the controller's NameController).
    std::string title;
    // A popup opens over what is under it and shows no back bar.
    bool isPopUp = false;
    // Whether the lobby's main screen is switched off while this one is open.
    bool hidesLobby = true;

    bool operator==(const ScreenDef&) const = default;
};

// Every screen of the game by index: each layer adds its table once at start-up, and Check()
// then names every screen whose template is missing, so a screen not built yet is logged when
// asked for, never crashed on.
class ScreenTable final {
public:
    // A different second definition of an index replaces the first, with a warning; the same
    // one again (each new runtime registers the game anew) changes nothing.
    static void Add(const std::vector<ScreenDef>& screens);
    // Null for an index no table declares.
    static const ScreenDef* Find(int index);
    // The declared screens whose template is not registered, each named in the log.
    static std::vector<const ScreenDef*> Check();
    static void Clear();
};
