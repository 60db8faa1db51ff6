/*
 * Builds the challenge panel's widget tree in code and registers the builder under the panel's
 * template name. The builder creates the window, adds the controller to the root, then makes the
 * two cards and the endless popup, storing each widget the controller uses in its fields. It
 * attaches no click handlers for the modes; the controller's InitFirst does that from those
 * fields. A widget left unassigned here would simply stay unwired there.
 */
#include "lobby/levels/SelectChallengeModeTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/BackObj.h"
#include "foundation/core/ui/counters/ItemUIShow.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/levels/EntryParts.h"
#include "lobby/levels/SelectChallengeModeController.h"
#include "lobby/widgets/LobbyWindow.h"

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;

// Both cards share this size. With centres at -360 and 360, a width of 620 leaves a gap of 100
// between them.
constexpr Vec2 kCard{620.f, 560.f};

// A mode card: its picture, name and line of description; the whole card is the button.
ui::Button& Card(engine::Object& body, const char* name, const char* title, const char* about, const std::string& picture,
                 float x) {
    ui::Image& face = createBox(name, body, kCard, Palette::kPanelLight, {x, -30.f});
    // The face must receive touches, since the button sits on the same object and has no other
    // surface of its own.
    face.setRaycastTarget(true);
    ui::Button& button = face.object().addComponent<ui::Button>();
    ui::createSpriteImage("Picture", face.object(), {260.f, 260.f}, picture).rectTransform().setAnchoredPosition({0.f, 90.f});
    // Text boxes are 40 narrower than the card, which leaves a margin of 20 on each side.
    createText("Title", face.object(), {kCard.x - 40.f, 80.f}, 56.f, title, Palette::kTitle, {0.f, -110.f});
    createText("About", face.object(), {kCard.x - 40.f, 100.f}, 36.f, about, Color::white(), {0.f, -200.f});
    return button;
}

// The endless mode's detail popup over the cards: its cost, the potions to take and Play. Its
// close button and the back key leave it.
void EndlessDetail(engine::Object& root, SelectChallengeModeController& panel) {
    // The popup hangs from the panel's root rather than from the window body, so it is separate
    // from the cards it covers.
    engine::Object& popup = ui::createUIObject("EndlessDetail", root, {}).object();
    engine::Object& body = LobbyWindow::Create(popup, {1100.f, 760.f}, "ENDLESS");
    ui::Image& potions = createBox("Potions", body, {460.f, 330.f}, Palette::kPanelLight, {-260.f, -20.f});
    // One pass fills both lists, so a given position in btnAddItems and itemUI means the same
    // potion.
    for (const EntryParts::PotionRow& row : EntryParts::PotionRows(potions.object())) {
        panel.btnAddItems.push_back(row.plus);
        panel.itemUI.push_back(row.counter);
    }
    // The text comes back empty; the controller writes the discounted price into it.
    panel.textEnergy = &EntryParts::EnergyCost(body, {260.f, 60.f});
    panel.buttonPlayEndless = &createTextButton("Play", body, {360.f, 120.f}, ButtonRole::kPrimary, "PLAY", {260.f, -100.f});
    ui::Button& close = ui::createCloseButton("Close", body, 90.f);
    place(*close.object().getComponent<ui::RectTransform>(), {-20.f, -20.f}, Anchor::kTopRight);
    // The back key handler works through the close button, so that button has to exist first.
    popup.addComponent<BackObj>().Init(close);
    // The controller shows the whole popup through this reference when the endless card is tapped.
    panel.panelEndlessDetail = &popup;
}

void BuildSelectChallengeMode(engine::Object& root) {
    engine::Object& body = LobbyWindow::Create(root, {1640.f, LobbyWindow::kMaxHeight}, "CHALLENGE");
    // Added before the cards, because their buttons are stored straight into its fields.
    SelectChallengeModeController& panel = root.addComponent<SelectChallengeModeController>();
    const std::vector<std::string>& bosses = GameDatabase::Instance().dataResource.listBossAvatar;
    // The endless card borrows the first boss picture and the boss card the last. A list of one
    // gives both the same picture, and an empty list gives an empty sprite name instead of reading
    // past its end.
    const std::string first = bosses.empty() ? std::string() : bosses.front();
    const std::string last = bosses.empty() ? std::string() : bosses.back();
    panel.buttonEndless = &Card(body, "Endless", "ENDLESS", "Wave after wave, as long as you last", first, -360.f);
    panel.buttonBossmode = &Card(body, "BossMode", "BOSS MODE", "The bosses, one after another", last, 360.f);
    // Built after both cards so that it lies over them.
    EndlessDetail(root, panel);
    // Shown as the panel stack makes it: a panel that is not active has closed.
    root.setActive(true);
}

} // namespace

namespace SelectChallengeModeTemplate {

// Only hands over the function; the panel is built when the template is asked for, and must be
// registered before that.
void Register() { engine::Templates::add(std::string(kSelectChallengeMode), BuildSelectChallengeMode); }

} // namespace SelectChallengeModeTemplate
