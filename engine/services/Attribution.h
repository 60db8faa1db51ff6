#pragma once

#include <string>

namespace engine::services {

// The install-attribution stand-in: it keeps its keys, logs its start and gives the device a
// stable id, made once at random and kept in <data folder>/attribution.json.
class Attribution final {
public:
    void setDeveloperKey(std::string key) { developerKey_ = std::move(key); }
    void setAppId(std::string id) { appId_ = std::move(id); }
    // An empty key is refused with a warning; the stand-in starts anyway.
    void start(const std::string& developerKey, const std::string& callbackObjectName);
    bool isStarted() const { return started_; }

    const std::string& developerKey() const { return developerKey_; }
    const std::string& appId() const { return appId_; }
    const std::string& callbackObjectName() const { return callbackObject_; }
    // Read or made on first use.
    const std::string& deviceId();

    std::string filePath() const;

private:
    std::string developerKey_;
    std::string appId_;
    std::string callbackObject_;
    std::string deviceId_;
    bool started_ = false;
};

} // namespace engine::services
