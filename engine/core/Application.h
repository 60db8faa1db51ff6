#pragma once

#include <string>

namespace engine {

// Process-level settings and requests the game makes of its platform.
class Application final {
public:
    static void quit();
    static bool quitRequested();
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
