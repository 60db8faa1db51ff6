#pragma once

#include <string>

namespace engine {

// Where the game keeps its files. The data folder holds the preference store, the log,
// analytics and notification records; the assets folder holds the game's data files.
class Paths {
public:
    // Data folder, in order: an explicit override (--data-dir), $ZORVEX_DATA_DIR,
    // $XDG_DATA_HOME/zorvex-heroes, ~/.local/share/zorvex-heroes. Created on first use.
    static std::string dataDir();
    static void setDataDir(const std::string& dir);
    // The folder dataDir() would use, without making it (the usage text names it).
    static std::string dataDirChoice();

    // Assets folder, in order: an explicit override, $ZORVEX_ASSETS_DIR, "assets" beside
    // the executable or one level up, "assets" in the working folder, the source tree's.
    static std::string assetsDir();
    static void setAssetsDir(const std::string& dir);

    // Clears the overrides (tests).
    static void reset();
};

} // namespace engine
