#pragma once

#include <string>
#include <string_view>

// Base of every table of the static game database. The folder names where the table's records
// were collected from; the game itself never reads it.
class ScriptableObjectManager {
public:
    virtual ~ScriptableObjectManager() = default;

    // Editor hooks: the game never calls them.
    virtual void RefreshData(std::string_view path);
    virtual void SetFolderPath() {}

    const std::string& GetFolderPath() const { return folderPath; }
    void SetFolderPath(std::string path) { folderPath = std::move(path); }

    std::string folderPath;
    // The asset file the table was read from, for the data check's messages.
    std::string sourceFile;
};
