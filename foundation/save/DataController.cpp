/*
 * Assembles the app root and runs the game's long-lived services from it. Build adds the parts,
 * awake lets one instance claim the root and persist, and Init collects the parts, prepares the
 * saved data and finally sets isInit_. Until then update and the pause handler do nothing;
 * afterwards update drives the day reset and the energy count, while other code uses the root for
 * currency effects, the global canvas camera and the new-day notice. Audio, energy, fly-in and
 * canvas may be absent and are tested before use; the profile is required, so Init adds one if
 * none is found.
 */
#include "foundation/save/DataController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/CurrencyFlyIn.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/core/helpers/PushNotifications.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CounterRegen.h"
#include "foundation/save/EnergyRegener.h"
#include "foundation/save/OwedBattleReward.h"
#include "foundation/save/UserProfileController.h"

namespace {

constexpr const char* kSoundTable = "sounds/effects";
constexpr double kSecondsPerDay = 86400.0;
// The name table has no entry for energy; like gold, it takes no plural.
constexpr std::string_view kEnergyName = "Energy";

} // namespace

DataController* DataController::Instance() { return engine::SceneSingleton<DataController>::live(); }

void DataController::Build(engine::Object& root) {
    root.addComponent<UserProfileController>();
    root.addComponent<engine::AudioSource>();
    root.addComponent<engine::AudioSource>();
    root.addComponent<AudioAssistant>().LoadTable(kSoundTable);
    // On the root itself: the root wakes before its children, and a counter placed under a
    // child that is not yet awake would never wake.
    root.addComponent<EnergyRegener>();
    engine::ui::createCanvas(kCanvasGlobal, &root);
    root.addComponent<DataController>();
}

void DataController::awake() {
    // The claim comes before anything else, so a second copy neither persists nor runs the
    // start-up again over the live profile.
    if (!engine::SceneSingleton<DataController>::claim(*this)) {
        engine::Object::destroy(&object());
        return;
    }
    engine::Runtime::current().scenes().dontDestroyOnLoad(object());
    Init();
}

void DataController::Init() {
    // The flag is set at the very end of Init, so a later call returns here instead of settling
    // rewards and resets a second time.
    if (isInit_) return;
    userProfile_ = object().getComponentInChildren<UserProfileController>(true);
    if (!userProfile_) {
        engine::Log::error("DataController: no UserProfileController on the app root; adding one");
        userProfile_ = &object().addComponent<UserProfileController>();
    }
    audio_ = object().getComponentInChildren<AudioAssistant>(true);
    energyRegener_ = object().getComponentInChildren<EnergyRegener>(true);
    spawnCurrency_ = object().getComponentInChildren<CurrencyFlyIn>(true);
    for (const auto& child : object().children()) {
        // The canvas is recognised by name alone, so Build and this search must keep using the
        // same constant. Without a match canvasGlobal_ stays empty and the camera methods do
        // nothing or return null.
        if (child->name() == kCanvasGlobal) canvasGlobal_ = child->getComponent<engine::ui::Canvas>();
    }

    // The static data loads with the start-up, before any screen asks for it.
    GameDatabase::Instance();
    SaveTimeSession();
    userProfile_->Init(this);
    // A battle closed between its win and the victory panel's last credit is paid now.
    OwedBattleReward::Settle(*userProfile_);
    if (audio_) audio_->InitConstant();
    InitDataNeedReset();
    InitDataFreeChest();
    // The unlimited-energy flag belongs to the profile, so this has to follow the profile's Init.
    // With unlimited energy the regenerator is left uninitialised.
    if (!userProfile_->dataPlayer().isUnlimitedEnergy && energyRegener_) energyRegener_->Init(*userProfile_);
    isInit_ = true;
}

const GameDatabase& DataController::GameDataBase() const { return GameDatabase::Instance(); }

// Needs Init to have run, since that is where userProfile_ is set; there is no null test here.
UserProfileController& DataController::UserProfile() const { return *userProfile_; }

void DataController::update() {
    if (!isInit_) return;
    tempCounter_ -= engine::Time::unscaledDeltaTime();
    // The counter starts at 0, so the first update after Init ticks at once.
    if (tempCounter_ > 0.f) return;
    // Set to 1 rather than increased by 1, so a long frame causes a single tick: after a frame of
    // 2.5 s the work runs once, and the excess is not made up.
    tempCounter_ = 1.f;
    if (IsNewDay()) ResetNewDay();
    if (!userProfile_->dataPlayer().isUnlimitedEnergy && energyRegener_) energyRegener_->UpdateEachSecond();
}

void DataController::SpawnCurrency(REWARD typeReward, const std::string& image, const std::string& fx,
                                   engine::Vec3 startPos, engine::Vec3 endPos, int amount) {
    switch (typeReward) {
    case REWARD::FUEL: AudioAssistant::Shot(TYPE_SOUND::ENEGRY); break;
    case REWARD::GEM: AudioAssistant::Shot(TYPE_SOUND::BUY_GEM); break;
    case REWARD::GOLD: AudioAssistant::Shot(TYPE_SOUND::BUY_COIN); break;
    // Other rewards make no sound here but still fly.
    default: break;
    }
    if (CurrencyFlyIn* flyIn = spawnCurrency_.get()) flyIn->Spawn(image, fx, startPos, endPos, amount);
}

void DataController::SpawnCurrencyToCounter(REWARD typeReward, const std::string& image, const std::string& fx,
                                            engine::Vec3 startPos, int amount) {
    engine::Transform* target = EventGlobalManager::Instance().OnGetRewardTransform(typeReward);
    if (!target) {
        engine::Log::info("DataController: no counter shows ", toString(typeReward), "; the reward does not fly");
        // Going through SpawnCurrency keeps the choice of sound in one place; the amount of 0 and
        // the equal end points leave nothing to fly.
        SpawnCurrency(typeReward, image, fx, startPos, startPos, 0);
        return;
    }
    SpawnCurrency(typeReward, image, fx, startPos, target->position(), amount);
}

void DataController::UpdateCameraCanvasGlobal(engine::Camera* camera) {
    engine::ui::Canvas* canvas = canvasGlobal_.get();
    if (!canvas) return;
    // The canvas needs both settings: the camera assigned next is what this render mode draws
    // through.
    canvas->setRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera);
}

engine::Camera* DataController::canvasCamera() const {
    engine::ui::Canvas* canvas = canvasGlobal_.get();
    return canvas ? canvas->worldCamera() : nullptr;
}

CounterRegen& DataController::GetCounter() { return CounterRegen::MakeCounter(); }

void DataController::ApplicationPause() {
    if (energyRegener_) energyRegener_->ApplicationPause();
}

// "Login and claim 3 Gems now": the next day's reward, filled in (the text alone has holes).
void DataController::InitNotificationNewDay() {
    const auto& days = GameDataBase().dailyLoginManager.GetAllDataDailyLogin();
    // An empty calendar must stop here, because the index below is taken modulo its size.
    if (days.empty()) {
        engine::Log::warning("DataController: the login calendar is empty; no new-day notice");
        return;
    }
    const int count = static_cast<int>(days.size());
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With 7 days, index 9 gives 2 and index -1 gives 6, always a valid
    // position.
    const int index = ((UserProfile().dataPlayer().indexDayRewardIndex % count) + count) % count;
    const DailyLogin& day = days[static_cast<std::size_t>(index)];
    // A null result means the reward type has no name in the table, and the energy name stands in
    // for it.
    const std::string_view* known = GameEnumConverts::CONVERT_REWARD_TO_NAME.find(day.RewardType);
    std::string name = known ? std::string(*known) : std::string(kEnergyName);
    // Only a name from the table takes the plural, and only above one: 3 of a gem reward read
    // "Gems" and 1 reads "Gem", while gold and the energy name stay as they are.
    if (known && day.RewardType != REWARD::GOLD && day.Amount > 1) name += "s";
    const std::string text = formatText(GameString::NOTI_NEW_DAY_CONTENT, day.Amount, name);
    engine::Log::info(text);
    // Cancelling first keeps repeated calls from piling up notices under this id; the latest text
    // replaces the earlier one.
    PushNotifications::Cancel(GameConst::PushNotification::ID_PUSH_NEW_DAY);
    // The delay runs a full day from this call, not to the next midnight.
    PushNotifications::Schedule(PushNotifications::Make(GameConst::PushNotification::ID_PUSH_NEW_DAY, kSecondsPerDay,
                                                        std::string(GameString::NOTI_NEW_DAY_TITLE), text));
}

// A notice scheduled for the time away means nothing once the player is back (and energy
// spent meanwhile would make it wrong); the next pause schedules it anew.
void DataController::onApplicationPause(bool paused) {
    // A pause can arrive before Init has finished, when the parts are not yet collected.
    if (!isInit_) return;
    if (paused) {
        ApplicationPause();
    } else {
        PushNotifications::Cancel(GameConst::PushNotification::ID_PUSH_FUEL);
    }
}
