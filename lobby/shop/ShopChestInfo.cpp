/*
 * Shows one chest's idle animation, name, gold and rarity shares, and closes on its button.
 * InitData overwrites every part it has a reference for, so the same popup can be filled again for
 * another chest.
 */
#include "lobby/shop/ShopChestInfo.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/Chest.h"
#include "lobby/widgets/PercentText.h"

namespace {

// share is a fraction: 0.25 is passed to PercentText as 25, and 0 hides the whole row.
void showShare(const engine::Ref<engine::Object>& row, const engine::Ref<engine::ui::Text>& text, float share) {
    if (engine::Object* r = row.get()) r->setActive(share > 0.f);
    if (engine::ui::Text* t = text.get()) t->setText(PercentText(share * 100.f));
}

} // namespace

void ShopChestInfo::start() {
    if (engine::ui::Button* close = buttonClose.get()) {
        close->onClick.add(close, [this] {
            AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
            object().setActive(false);
        });
    }
}

// Clears the object's own active flag as well, so a popup disabled along with its parent does not
// come back when the parent is shown again.
void ShopChestInfo::onDisable() { object().setActive(false); }

void ShopChestInfo::InitData(const Chest& chest) {
    if (engine::ui::SkeletonGraphic* anim = animBox.get()) {
        // The skeleton goes in before the animation, which is looked up by name in it. The last
        // argument below makes the idle animation loop.
        anim->setSkeletonData(chest.aniDataAsset);
        anim->state().setAnimation(0, GameConst::Chest::ANI_CHEST_IDLE, true);
    }
    if (engine::ui::Text* name = textBoxName.get()) name->setText(chest.Name);
    if (engine::ui::Text* coin = textCoin.get()) coin->setText(std::to_string(chest.Gold));
    showShare(panelCommon, textCommon, chest.Common);
    showShare(panelRare, textRare, chest.Rare);
    showShare(panelSRare, textSRare, chest.SuperRare);
    showShare(panelEpic, textEpic, chest.Epic);
}
