#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <string>

namespace engine {
class Camera;
class Object;
namespace ui {
class Canvas;
}
} // namespace engine

class AudioAssistant;
class GameDatabase;
class CounterRegen;
class CurrencyFlyIn;
class EnergyRegener;
class UserProfileController;

// The game's one persistent object, the app root: it sits in the start scene, survives every
// scene load and owns the player profile, energy regeneration, the audio and the currency
// fly-in. Its first instance runs the start-up of the saved data; later copies (the start
// scene loaded again) destroy themselves. It ticks once a second on unscaled time, so the
// new-day test and the energy count-down go on while the game is paused. Day logic reads the
// tamper-free clock and compares calendar dates.
class DataController final : public engine::Component {
public:
    static constexpr const char* kCanvasGlobal = "CanvasGlobal";

    // The live app root, or null before the start scene made one.
    static DataController* Instance();
    // The parts of the app root's object: profile, audio (two sources and the assistant,
    // with the shipped sound table), the energy regenerator, the global overlay canvas as a
    // child, and the root itself last, so that it finds every part when it wakes.
    static void Build(engine::Object& root);

    // Start-up, once: session times, profile, audio, the day's resets, energy.
    void Init();
    bool isInit() const { return isInit_; }

    // The static game data, loaded with the start-up.
    const GameDatabase& GameDataBase() const;
    UserProfileController& UserProfile() const;
    AudioAssistant* audioAssitant() const { return audio_.get(); }
    EnergyRegener* energyRegener() const { return energyRegener_.get(); }
    CurrencyFlyIn* spawnCurrency() const { return spawnCurrency_.get(); }
    // The overlay canvas the fly-in draws on; it travels with the app root.
    engine::ui::Canvas* canvasGlobal() const { return canvasGlobal_.get(); }
    engine::Camera* canvasCamera() const;

    // Whether today's calendar date is later than the reference's; a date before it (the
    // clock set back) is no new day.
    static bool IsNewDay(const engine::DateTime& today, const engine::DateTime& reference);
    // Today against the session's reference time.
    bool IsNewDay() const;
    void ResetNewDay();
    void SaveTimeSession();
    void InitDataNeedReset();
    void InitDataFreeChest();

    // The currency's sound, then the fly-in from startPos to endPos.
    void SpawnCurrency(REWARD typeReward, const std::string& image, const std::string& fx, engine::Vec3 startPos,
                       engine::Vec3 endPos, int amount);
    // The same, flying to the counter that the screens name for the reward; without one the
    // sound plays and nothing flies.
    void SpawnCurrencyToCounter(REWARD typeReward, const std::string& image, const std::string& fx,
                                engine::Vec3 startPos, int amount);
    // The global canvas renders with the scene's camera from now on.
    void UpdateCameraCanvasGlobal(engine::Camera* camera);
    CounterRegen& GetCounter();

    // Going to the background: the energy notice.
    void ApplicationPause();
    // Notice 3, a day ahead, naming the next daily-login reward.
    void InitNotificationNewDay();

    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;

private:
    float tempCounter_ = 0.f;
    bool isInit_ = false;
    engine::Ref<UserProfileController> userProfile_;
    engine::Ref<AudioAssistant> audio_;
    engine::Ref<EnergyRegener> energyRegener_;
    engine::Ref<CurrencyFlyIn> spawnCurrency_;
    engine::Ref<engine::ui::Canvas> canvasGlobal_;
};
