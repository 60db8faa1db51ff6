#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/services/VideoReason.h"

struct Skin;
class PanelDetailSkinViewer;
class UpgradeController;

// The skin detail popup: the skin's bonuses, its unlock by its condition (gems, videos, or a
// collection of equipment) and wearing it. Any change of the viewed hero closes it.
class PanelDetailSkinController final : public engine::Component {
public:
    int idSkin = 0;
    const Skin* skin = nullptr;
    engine::Ref<PanelDetailSkinViewer> detailSkinViewer;

    void InitFirst(UpgradeController& hub);
    // An id the database lacks leaves the popup as it was, with a log line.
    void Init(int id);
    void OnClickUnlock();
    void OnClickUnlockByGem();
    void OnClickUnlockByVideo();
    // The claim button: refused, with the error sound, unless the skin is claimable.
    void UnlockSkinSuccess();
    void OnClickSelect();
    void OnClose();
    // A video's result for the skin it was asked for, which the popup may no longer show (it
    // may even be gone): only a finished video counts, and it counts for that skin.
    static void HandleShowResult(ShowResult result, int idSkinAsked, const engine::Ref<PanelDetailSkinController>& popup);

    void start() override;

private:
    void OnChangeHeroSelect(int idHero);
    void OnCraftClaimCompleted(int idEquip);
    // The unlock itself, after the condition is met or paid.
    void Unlock();

    engine::Listening listening_;
};
