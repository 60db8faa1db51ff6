/*
 * Holds the popup stack in the world's storage, reached through static methods, and remembers per
 * scene which scene led to it. While enabled, a scene root answers the back key with OnBaseBack
 * and reports it as taken, whatever the override did.
 */
#include "foundation/core/ui/BaseScene.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/core/ui/BackObj.h"
#include "foundation/save/PlayerPrefManager.h"

#include <algorithm>

namespace {

struct BackKeyStack {
    std::vector<engine::Ref<BackObj>> popups;
};

} // namespace

std::vector<engine::Ref<BackObj>>& BaseScene::backObjs() { return engine::World::get<BackKeyStack>().popups; }

void BaseScene::onEnable() {
    BackKey::Listen(*this, BackKey::Layer::Scene, [this] {
        OnBaseBack();
        return true;
    });
}

void BaseScene::onDisable() {
    BackKey::Forget(*this);
    backObjs().clear();
}

void BaseScene::AddNewBackObj(BackObj& obj) {
    BackKey::Owner();
    // Adding again moves the popup to the top instead of stacking it twice.
    Remove(obj);
    backObjs().emplace_back(&obj);
}

BackObj* BaseScene::TopBackObj() {
    auto& stack = backObjs();
    // Popups of an unloaded scene count as absent.
    while (!stack.empty() && !stack.back()) stack.pop_back();
    return stack.empty() ? nullptr : stack.back().get();
}

void BaseScene::Remove(BackObj& obj) {
    auto& stack = backObjs();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->get() == &obj) {
            // A reverse iterator's base lies one past its element, so stepping on once first gives
            // the forward iterator to the match.
            stack.erase(std::next(it).base());
            return;
        }
    }
}

std::vector<BackObj*> BaseScene::BackObjs() {
    std::vector<BackObj*> out;
    for (const auto& entry : backObjs()) {
        if (BackObj* obj = entry.get()) out.push_back(obj);
    }
    return out;
}

std::string BaseScene::PrevScene() const {
    const std::string& active = engine::Runtime::current().scenes().activeSceneName();
    return PlayerPrefManager::GetString(kPrevOfKey + active, "");
}

void BaseScene::LoadSceneSavePrev(const std::string& sceneName) {
    // Written before the load, while the active name is still the scene being left: going from
    // Menu to Battle stores Menu under PrevOfBattle.
    PlayerPrefManager::SetString(kPrevOfKey + sceneName, engine::Runtime::current().scenes().activeSceneName());
    engine::Runtime::current().scenes().load(sceneName);
}

void BaseScene::LoadPrevScene() {
    const std::string previous = PrevScene();
    if (previous.empty()) {
        engine::Application::quit();
        return;
    }
    // Loads directly, leaving the saved links as they are.
    engine::Runtime::current().scenes().load(previous);
}
