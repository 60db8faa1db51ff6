#include "foundation/core/ui/BaseScene.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "foundation/core/ui/BackObj.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/save/PlayerPrefManager.h"

#include <algorithm>

namespace {

struct BackKeyStack {
    std::vector<engine::Ref<BackObj>> popups;
};

} // namespace

std::vector<engine::Ref<BackObj>>& BaseScene::backObjs() { return engine::World::get<BackKeyStack>().popups; }

void BaseScene::update() {
    if (engine::Input::getKeyUp(engine::Key::Back) && !Context::IsPlayingTut) ProcessBackBtn();
}

void BaseScene::ProcessBackBtn() {
    auto& stack = backObjs();
    // Popups of an unloaded scene count as absent.
    while (!stack.empty() && !stack.back()) stack.pop_back();
    if (stack.empty()) {
        OnBaseBack();
        return;
    }
    BackObj& top = *stack.back();
    if (top.allowBack) top.DoOff();
}

void BaseScene::onDisable() { backObjs().clear(); }

void BaseScene::AddNewBackObj(BackObj& obj) {
    Remove(obj);
    backObjs().emplace_back(&obj);
}

void BaseScene::Remove(BackObj& obj) {
    auto& stack = backObjs();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->get() == &obj) {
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
    PlayerPrefManager::SetString(kPrevOfKey + sceneName, engine::Runtime::current().scenes().activeSceneName());
    engine::Runtime::current().scenes().load(sceneName);
}

void BaseScene::LoadPrevScene() {
    const std::string previous = PrevScene();
    if (previous.empty()) {
        engine::Application::quit();
        return;
    }
    engine::Runtime::current().scenes().load(previous);
}
