#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class BackObj;

// Base of a scene's root (the menu scene's): it turns the device's back key into closing the
// topmost popup that carries a BackObj, or, with none open, into the scene's own back action.
// The key is ignored while the tutorial runs.
class BaseScene : public engine::Component {
public:
    static constexpr const char* kPrevOfKey = "PrevOf";

    // The per-frame handler; a subclass calls it from its own update.
    void update() override;
    // The scene's back action when no popup is open (the menu opens its quit panel).
    virtual void OnBaseBack() {}
    // Leaving the scene: its popups are gone with it.
    void onDisable() override;

    void ProcessBackBtn();

    // A popup goes on the stack while it is visible and comes off when it hides, wherever it
    // stands: one closed out of order takes itself off, not the one on top.
    static void AddNewBackObj(BackObj& obj);
    static void Remove(BackObj& obj);
    // The live popups on the stack, bottom first.
    static std::vector<BackObj*> BackObjs();

    // Scene bookkeeping in the preference store under "PrevOf" + scene name.
    std::string PrevScene() const;
    void LoadSceneSavePrev(const std::string& sceneName);
    // Quits when there is no previous scene.
    void LoadPrevScene();
    virtual void LoadScene(const std::string& /*sceneName*/) {}

private:
    static std::vector<engine::Ref<BackObj>>& backObjs();
};
