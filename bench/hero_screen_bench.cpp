#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/FoundationTemplates.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/forge/CraftController.h"
#include "hero_screens/forge/CraftDetailController.h"
#include "hero_screens/forge/CraftFilterController.h"
#include "hero_screens/forge/CraftProcessing.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "hero_screens/skills/PanelSkillController.h"
#include "hero_screens/skills/PanelSwapSkillController.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/ui/AbsNotify.h"
#include "lobby/badges/BadgeTemplates.h"
#include "lobby/badges/CraftNotify.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// A runtime with the app root over a store of its own, the menu scene's hub and the hero
// screen's templates; the log stays quiet so that it does not time itself.
class MenuWorld final {
public:
    explicit MenuWorld(int extraPieces = 0) : folder_(fs::temp_directory_path() / ("zh-hero-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Paths::setDataDir(folder_.string());
        engine::Log::setStderrEnabled(false);
        engine::Prefs::resetInstance();
        runtime_ = std::make_unique<engine::Runtime>();
        // More pieces than the shipped data, made before anything looks one up by id.
        auto& pieces = GameDatabase::Instance().equipConfigManager.listEquipment;
        for (int i = 0; i < extraPieces; ++i) {
            Equipment copy = pieces[static_cast<std::size_t>(i) % 24];
            copy.ID = 1000 + i;
            pieces.push_back(copy);
        }
        DataController::Build(engine::Object::create("DataController"));
        RegisterFoundationTemplates();
        HeroScreenTemplates::Register();
        BadgeTemplates::Register();
        engine::Object::create("Menu").addComponent<EventMainMenuManager>().Init();
        canvas_ = &engine::ui::createCanvas("Canvas").object();
    }
    ~MenuWorld() {
        runtime_.reset();
        engine::Templates::clear();
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        engine::Log::setStderrEnabled(true);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    // A screen made from its template and set up, as the panel stack does on its first request.
    template <typename Screen>
    Screen& open(std::string_view path) {
        engine::Object* made = engine::Templates::instantiate(path, canvas_);
        Screen& screen = *made->getComponent<Screen>();
        screen.InitFirst();
        return screen;
    }
    UpgradeController& open() { return open<UpgradeController>(HeroScreenTemplates::UPGRADE); }
    CraftController& openForge() { return open<CraftController>(HeroScreenTemplates::CRAFT); }
    void step() { runtime_->stepFrame(1.0 / 60.0); }
    // A badge from its template on the canvas, set up as its screen sets it up.
    void badge(std::string_view path) {
        engine::Object* made = engine::Templates::instantiate(path, canvas_);
        if (AbsNotify* notify = made ? made->getComponent<AbsNotify>() : nullptr) notify->Init();
    }

private:
    fs::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Object* canvas_ = nullptr;
};

// The first opening: the screen made from its template and set up (target: under 5 ms).
void BM_HeroScreenFirstOpening(benchmark::State& state) {
    MenuWorld world;
    for (auto _ : state) {
        UpgradeController& screen = world.open();
        benchmark::DoNotOptimize(&screen);
        state.PauseTiming();
        engine::Object::destroy(&screen.object());
        world.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HeroScreenFirstOpening)->Unit(benchmark::kMillisecond);

// Another hero viewed: every panel follows it (target: under 1 ms).
void BM_HeroScreenHeroChange(benchmark::State& state) {
    MenuWorld world;
    world.open();
    EventMainMenuManager& menu = *EventMainMenuManager::instance();
    int hero = 0;
    for (auto _ : state) {
        menu.OnChangeHeroSelect.dispatch(hero % 3 + 1);
        ++hero;
    }
}
BENCHMARK(BM_HeroScreenHeroChange)->Unit(benchmark::kMicrosecond);

// A list of 100 owned pieces filled again (target: under 2 ms), with no cell made after the
// first fill.
void BM_EquipmentListRefill(benchmark::State& state) {
    MenuWorld world(76);
    UserProfileController& profile = DataController::Instance()->UserProfile();
    for (const Equipment& piece : GameDatabase::Instance().equipConfigManager.GetAllEquipments()) {
        profile.UpdateStateEquipment(piece.ID);
    }
    UpgradeController& screen = world.open();
    EquipmentController& list = *screen.skillAndInventoryController->equipController;
    list.OpenFilter(EQUIPMENT_TYPE::NONE);
    const std::size_t made = list.equipmentViewer->CellsMade();
    if (made != 100) state.SkipWithError("the list does not hold the 100 pieces");
    for (auto _ : state) list.OpenFilter(EQUIPMENT_TYPE::NONE);
    if (list.equipmentViewer->CellsMade() != made) state.SkipWithError("a refill made cells");
    state.counters["cells"] = static_cast<double>(list.equipmentViewer->CellsMade());
}
BENCHMARK(BM_EquipmentListRefill)->Unit(benchmark::kMillisecond);

// A change of the gold held: every badge of the lobby and of the hero screen tests again, with
// the skill cells and upgrade buttons (target: under 50 us). The store's own write is not timed.
void BM_GoldChangeRetestsEveryBadge(benchmark::State& state) {
    MenuWorld world;
    UpgradeController& screen = world.open();
    screen.skillAndInventoryController->OnClickSkillPanel();
    world.step();
    namespace Path = GameConfig::GamePath;
    world.badge(Path::NOTIFY_UPGRADE);
    world.badge(Path::NOTIFY_CRAFT);
    const auto* skills = static_cast<PanelSkillController*>(screen.skillAndInventoryController->skillController.get());
    if (!skills || skills->cells().shown() == 0) state.SkipWithError("no skill cells");
    if (screen.skillAndInventoryController->notifies.size() != 4) state.SkipWithError("the tabs lack their badges");
    for (auto _ : state) PlayerPrefManager::UpdateData.dispatch(USER_DATA_SIMPLE::COIN);
    state.counters["listeners"] = static_cast<double>(PlayerPrefManager::UpdateData.count());
}
BENCHMARK(BM_GoldChangeRetestsEveryBadge)->Unit(benchmark::kMicrosecond);

// The swap panel opened on a hero with every skill unlocked (target: under 1 ms).
void BM_SwapPanelOpening(benchmark::State& state) {
    MenuWorld world;
    for (const Skill* skill : GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(1)) {
        PlayerPrefManager::UnlockSkill(skill->ID);
    }
    UpgradeController& screen = world.open();
    auto* skills = static_cast<PanelSkillController*>(screen.skillAndInventoryController->skillController.get());
    PanelSwapSkillController* swap = skills ? skills->swapSkillController.get() : nullptr;
    if (!swap) {
        state.SkipWithError("no swap panel");
        return;
    }
    for (auto _ : state) swap->Init(1);
    state.counters["ready"] = static_cast<double>(swap->lsSkillReady.size());
}
BENCHMARK(BM_SwapPanelOpening)->Unit(benchmark::kMicrosecond);
// The forge's first opening (target: under 4 ms).
void BM_ForgeFirstOpening(benchmark::State& state) {
    MenuWorld world;
    for (auto _ : state) {
        CraftController& forge = world.openForge();
        benchmark::DoNotOptimize(&forge);
        state.PauseTiming();
        engine::Object::destroy(&forge.object());
        world.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ForgeFirstOpening)->Unit(benchmark::kMillisecond);

// A frame's forge work while a craft runs: the popup's countdown and price, the bar's, and the
// badge's watch (target: under 0.3 ms).
void BM_ForgeFrameWithARunningCraft(benchmark::State& state) {
    MenuWorld world;
    const Equipment& piece = GameDatabase::Instance().equipConfigManager.GetAllEquipments().back();
    PlayerPrefManager::SetTimeStartCraft(piece.ID, engine::Clocks::tamperFree().now());
    CraftController& forge = world.openForge();
    forge.OnClickEquipDetailCraft(piece.ID);
    CraftDetailController& popup = *forge.craftDetailController;
    CraftProcessing& bar = *forge.craftFilterController->craftProcessing;
    CraftNotify& badge = engine::Object::create("Badge").addComponent<CraftNotify>();
    badge.Init();
    if (!popup.canCountDown || !bar.object().activeSelf()) state.SkipWithError("the craft is not shown running");
    for (auto _ : state) {
        popup.update();
        bar.update();
        badge.update();
    }
}
BENCHMARK(BM_ForgeFrameWithARunningCraft)->Unit(benchmark::kMicrosecond);

// The craft list over 100 pieces filled again (target: under 2 ms), with no cell made after the
// first fill.
void BM_CraftListRefill(benchmark::State& state) {
    MenuWorld world(76);
    CraftFilterController& list = *world.openForge().craftFilterController;
    const std::size_t made = list.equipmentViewer->CellsMade();
    if (made != 100) state.SkipWithError("the list does not hold the 100 pieces");
    for (auto _ : state) list.OpenFilter(EQUIPMENT_TYPE::NONE);
    if (list.equipmentViewer->CellsMade() != made) state.SkipWithError("a refill made cells");
    state.counters["cells"] = static_cast<double>(list.equipmentViewer->CellsMade());
}
BENCHMARK(BM_CraftListRefill)->Unit(benchmark::kMillisecond);

} // namespace
