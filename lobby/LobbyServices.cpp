#include "lobby/LobbyServices.h"

#include "engine/core/Runtime.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/ui/ShopTab.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/quests/DailyQuestCurrentManager.h"
#include "lobby/shop/ShopController.h"

#include <memory>

namespace {

// Daily-quest progress from the foundation goes to the scene's manager (made on first use).
class DailyQuestManagerSink final : public IDailyQuestSink {
public:
    void UpdateQuestDaily(TYPE_DAILY_QUEST type, int amount) override {
        if (engine::Runtime::exists()) {
            DailyQuestCurrentManager::Instance().UpdateQuestDaily(type, amount);
        } else {
            PlayerPrefManager::SetAmountDailyQuest(type, amount);
        }
    }
};

} // namespace

void RegisterLobbyServices() {
    IDailyQuestSink::Register(std::make_unique<DailyQuestManagerSink>());
    // The foundation's popups pick the shop's tab; the shop is ours. Registered once even if
    // the services are registered again.
    ShopTab::onTapShop.remove(&ShopController::SetTapShop);
    ShopTab::onTapShop.add(&ShopController::SetTapShop);
}
