/*
 * Fills the information popup with one equipment piece and hides it again on close. InitFirst has
 * to run before either Init, since it finds the viewer and wires the close button. Init by id
 * looks the piece up and passes it to Init by piece; neither activates the popup, which is left to
 * the caller.
 */
#include "lobby/dailyshop/InfoEquipDailyShopController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/dailyshop/InfoEquipDailyShopViewer.h"

void InfoEquipDailyShopController::InitFirst() {
    AbsController::InitFirst();
    detailEquipViewer = object().getComponent<InfoEquipDailyShopViewer>();
    if (InfoEquipDailyShopViewer* viewer = detailEquipViewer.get()) {
        viewer->InitFirst(*this);
        ScreenParts::Wire(viewer->btnClose, this, &InfoEquipDailyShopController::OnClickClose);
    }
}

bool InfoEquipDailyShopController::Init(int id) {
    const Equipment* piece = GameDatabase::Instance().equipConfigManager.GetEquipmentByID(id);
    if (!piece) {
        engine::Log::error("daily shop: no equipment ", id, " to show");
        return false;
    }
    Init(*piece);
    return true;
}

void InfoEquipDailyShopController::Init(const Equipment& piece) {
    idEquip = piece.ID;
    // The pointer is not owned, so the record passed in has to outlive its use here.
    equipment = &piece;
    InfoEquipDailyShopViewer* viewer = detailEquipViewer.get();
    if (!viewer) return;
    viewer->SetNameEquip(piece.Name);
    viewer->SetRarity(piece.Rarity);
    ScreenParts::ShowSprite(viewer->imageEquip, piece.icon);
    // A piece without a stored level is shown at level 1, so offers the player does not own still
    // have stats.
    viewer->ShowStats(piece, DataController::Instance()->UserProfile().dataPlayer().levelEquips.get(piece.ID, 1));
    AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
}

void InfoEquipDailyShopController::OnClickClose() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    object().setActive(false);
}
