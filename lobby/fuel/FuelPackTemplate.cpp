/*
 * Builds the lobby's fuel shop and registers the builder under its path. The viewer is added first
 * because the pack cells are built with it, and the controller last because its InitFirst looks
 * for the viewer on the same root.
 */
#include "lobby/fuel/FuelPackTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/fuel/FuelPackController.h"
#include "lobby/fuel/FuelPackViewer.h"
#include "lobby/shop/ShopParts.h"
#include "lobby/widgets/LobbyWindow.h"

#include <string>

namespace {

using namespace engine::ui;

void BuildFuelPack(engine::Object& root) {
    engine::Object& body = LobbyWindow::Create(root, {1640.f, LobbyWindow::kMaxHeight}, "ENERGY");
    FuelPackViewer& viewer = root.addComponent<FuelPackViewer>();
    ShopParts::Counter(body, REWARD::FUEL, USER_DATA_SIMPLE::FUEL, engine::Color::white(), {40.f, -40.f}, nullptr);
    ShopParts::Counter(body, REWARD::GEM, USER_DATA_SIMPLE::GEM, Palette::kGem, {320.f, -40.f}, nullptr);
    engine::ui::Image& recover = createBox("Recover", body, {420.f, 70.f}, Palette::kPanelLight, {0.f, -330.f});
    viewer.txtTimeRecover = &createText("Next", recover.object(), {400.f, 60.f}, 40.f, "", engine::Color::white());
    // The plate is the text's parent, so switching this one object hides both, while the text
    // reference is used only to change the time.
    viewer.goRecover = &recover.object();
    ShopParts::FuelPacks(body, viewer, {0.f, -10.f});
    ShopParts::CloseWithBack(root, body);
    root.addComponent<FuelPackController>();
    // Shown as the panel stack makes it: a panel that is not active has closed.
    root.setActive(true);
}

} // namespace

namespace FuelPackTemplate {

// Must run before the panel is first requested by this path.
void Register() { engine::Templates::add(std::string(kFuelPack), BuildFuelPack); }

} // namespace FuelPackTemplate
