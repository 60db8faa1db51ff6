#pragma once

#include <string>

namespace engine {

// Process-level settings and requests the game makes of its platform.
class Application final {
public:
    static void quit();
    static bool quitRequested();
    // Forgets a quit request: a new runtime is a new game.
    static void clearQuit();
    // What the process returns at exit; a failure somewhere (a screenshot not saved) sets it.
    static int exitStatus();
    static void setExitStatus(int status);
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static const std::string& version();
    static void setVersion(std::string version);
    // Keeps the screen from dimming while playing (phones); recorded on the desktop.
    static void setScreenAlwaysOn(bool on);
    static bool screenAlwaysOn();
    static bool isPaused();
    static bool isHeadless();

    static void resetForTests();
};

} // namespace engine
