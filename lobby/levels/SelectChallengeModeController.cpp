/*
 * Runs the challenge panel: the endless card opens a detail popup, whose Play button takes the
 * energy and loads the endless scene, while the boss card only shows a notice. InitFirst wires
 * widgets already stored in the public fields, so the panel must be built before it runs. The
 * price is worked out there and charged unchanged by OnPlayEndless.
 */
#include "lobby/levels/SelectChallengeModeController.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/ui/counters/ItemUIShow.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/levels/LevelEntry.h"
#include "lobby/levels/LevelRules.h"

#include <string>

namespace {

constexpr std::string_view kBossModeTitle = "NOTICE";
constexpr std::string_view kBossMode = "Coming soon";

} // namespace

void SelectChallengeModeController::InitFirst() {
    // The base class sets itself up before this panel adds its own wiring.
    AbsExtraScreenController::InitFirst();
    if (engine::ui::Button* endless = buttonEndless.get()) endless->onClick.add(this, &SelectChallengeModeController::OnClickEndless);
    if (engine::ui::Button* boss = buttonBossmode.get()) boss->onClick.add(this, &SelectChallengeModeController::OnClickBossmode);
    // Priced for the skin worn now; a skin changed later is paid for once the lobby is entered again.
    fuelPlay = LevelRules::EndlessFuel(LevelRules::CurrentFuelDiscount());
    if (engine::ui::Text* energy = textEnergy.get()) energy->setText(std::to_string(fuelPlay));
    if (engine::ui::Button* play = buttonPlayEndless.get()) play->onClick.add(this, &SelectChallengeModeController::OnPlayEndless);
    // No flag guards these handlers, so InitFirst must run once per panel.
    for (const auto& button : btnAddItems) {
        if (engine::ui::Button* plus = button.get()) plus->onClick.add(&LevelEntry::OpenPotionShop);
    }
    for (const auto& counter : itemUI) {
        // gameDataBase is dereferenced without a check and must be set by now.
        if (ItemUIShowNormal* c = counter.get()) c->Init(*gameDataBase);
    }
}

void SelectChallengeModeController::OnClickEndless() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // Only shows the popup; no energy is taken until Play.
    if (engine::Object* detail = panelEndlessDetail.get()) detail->setActive(true);
}

void SelectChallengeModeController::OnPlayEndless() {
    // The flag is tested first, so a second tap never reaches TakeFuel. A refusal for lack of
    // energy leaves it unset, and Play works again after a refill.
    if (starting_ || !LevelEntry::TakeFuel(fuelPlay)) return;
    starting_ = true;
    engine::Runtime::current().scenes().loadAsync(std::string(GameConst::GameScene::SCENE_NAME_ENDLESS));
}

void SelectChallengeModeController::OnClickBossmode() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    ConfirmBox::Setup().AddMessageOK(kBossModeTitle, kBossMode);
}
