#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class BackObj;

// Base of a scene's root (the menu scene's). It keeps the stack of back-key popups (BackObj)
// and gives the scene's own back action to the back key's owner (BackKey), which asks the open
// boxes and popups first.
class BaseScene : public engine::Component {
public:
    static constexpr const char* kPrevOfKey = "PrevOf";

    // The scene's back action when nothing above it takes the key (the menu opens its quit panel).
    virtual void OnBaseBack() {}
    void onEnable() override;
    // Leaving the scene: its popups are gone with it.
    void onDisable() override;

    // A popup goes on the stack while it is visible and comes off when it hides, wherever it
    // stands: one closed out of order takes itself off, not the one on top.
    static void AddNewBackObj(BackObj& obj);
    static void Remove(BackObj& obj);
    // The live popups on the stack, bottom first.
    static std::vector<BackObj*> BackObjs();
    static BackObj* TopBackObj();

    // Scene bookkeeping in the preference store under "PrevOf" + scene name.
    std::string PrevScene() const;
    void LoadSceneSavePrev(const std::string& sceneName);
    // Quits when there is no previous scene.
    void LoadPrevScene();
    virtual void LoadScene(const std::string& /*sceneName*/) {}

private:
    static std::vector<engine::Ref<BackObj>>& backObjs();
};
