/*
 * Registers one template per badge kind, all with the same drawn marker and a different badge
 * component. RegisterBadge stores a builder that draws the marker under the root, adds the badge
 * and gives it its event kind and a pointer to the marker. The marker starts inactive, and the
 * badge is what shows it.
 */
#include "lobby/badges/BadgeTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/core/enums/GameConfig.h"
#include "lobby/badges/CraftNotify.h"
#include "lobby/badges/DailyLoginNotify.h"
#include "lobby/badges/DailyQuestNotify.h"
#include "lobby/badges/QuestNotify.h"
#include "lobby/badges/UpgradeNotify.h"

#include <string>

namespace {

namespace ui = engine::ui;

// Takes theme colour names, not colour values, so the look follows the theme.
ui::Image& Dot(const std::string& name, engine::Object& parent, float size, std::string_view colour) {
    const ui::Theme& theme = ui::Theme::get();
    ui::Image& dot = ui::createSpriteImage(name, parent, {size, size}, theme.plainSprite);
    dot.setColor(theme.colour(colour));
    // Taps go through to the button beneath.
    dot.setRaycastTarget(false);
    return dot;
}

// A red dot with a white rim and an exclamation mark.
engine::Object& Marker(engine::Object& root) {
    ui::rectTransformOf(root).setSizeDelta({BadgeTemplates::kSize, BadgeTemplates::kSize});
    ui::Image& rim = Dot("Notify", root, BadgeTemplates::kSize, "badge.rim");
    // The fill is 52 - 8 = 44 units across, which leaves a rim of 4 on each side when centred.
    Dot("Fill", rim.object(), BadgeTemplates::kSize - 8.f, "badge.fill");
    ui::TextStyle style = ui::Theme::get().body;
    // Gives 52 * 0.7 = 36.4, with a minimum of half that, 18.2. The style is a copy, so the
    // theme's body text is unchanged.
    style.size = BadgeTemplates::kSize * 0.7f;
    style.minSize = style.size * 0.5f;
    style.color = engine::Color::white();
    style.bold = true;
    ui::createLabel("Mark", rim.object(), {BadgeTemplates::kSize, BadgeTemplates::kSize}, style).setText("!");
    // The fill and the mark are children of the rim, so switching the rim hides or shows all
    // three.
    rim.object().setActive(false);
    return rim.object();
}

template <typename Badge>
void RegisterBadge(std::string_view path, ID_EVENT_NOTIFY kind) {
    // The kind is captured by value because the builder outlives this call.
    engine::Templates::add(std::string(path), [kind](engine::Object& root) {
        engine::Object& marker = Marker(root);
        Badge& badge = root.addComponent<Badge>();
        badge.idNotify = kind;
        badge.notify = &marker;
    });
}

} // namespace

namespace BadgeTemplates {

void Register() {
    // No one raises UPGRADE: the upgrade badge follows the gold alone.
    RegisterBadge<UpgradeNotify>(GameConfig::GamePath::NOTIFY_UPGRADE, ID_EVENT_NOTIFY::UPGRADE);
    RegisterBadge<CraftNotify>(GameConfig::GamePath::NOTIFY_CRAFT, ID_EVENT_NOTIFY::CRAFT);
    RegisterBadge<DailyLoginNotify>(GameConfig::GamePath::NOTIFY_DAILY_LOGIN, ID_EVENT_NOTIFY::DAILY_LOGIN);
    RegisterBadge<QuestNotify>(GameConfig::GamePath::NOTIFY_QUEST, ID_EVENT_NOTIFY::QUEST);
    RegisterBadge<DailyQuestNotify>(GameConfig::GamePath::NOTIFY_DAILY_QUEST, ID_EVENT_NOTIFY::DAILY_QUEST);
}

} // namespace BadgeTemplates
