/*
 * Holds the references and current values of the level map's view and declares the calls that fill
 * them. A SelectLevelManager is handed in through InitFirst, and a Ref to one is kept beside the
 * view's own numbers. Engine and lobby types are forward declared here, so a source that works on
 * a part through its Ref has to include that part's own header.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "foundation/core/enums/BattleEnums.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Object;
} // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui
namespace Quillor::SelectLevel {
class LevelItem;
}
class PanelLevel;
class RewardStarClaim;
class SelectLevelManager;
struct StarReward;

// The level map's view: the zone's ten buttons, the current-level marker, the zone's title,
// background and boss, paging, the difficulty buttons and the star chests.
class SelectLevelViewer final : public engine::Component {
public:
    static constexpr char DASH_CHARACTER = '-';

    // Starts empty, so an index into it is valid only after the items have been added.
    std::vector<engine::Ref<Quillor::SelectLevel::LevelItem>> levelItem;
    engine::Ref<engine::Object> objcurrentLevel;
    engine::Ref<engine::ui::Image> imageBoss;
    engine::Ref<engine::ui::Text> txtNameZone;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Button> btnPrevious, btnNext;
    engine::Ref<engine::ui::CanvasGroup> canvasBtnPrevious, canvasBtnNext;
    engine::Ref<engine::ui::Button> btnModeNormal, btnModeHard, btnModeEpic, btnModeHell;
    // Hell is declared before Epic here, while the buttons above and the unlock texts below put
    // Epic before Hell. Match them by name, not by position.
    engine::Ref<engine::Object> iconModeNormal, iconModeHard, iconModeHell, iconModeEpic;
    engine::Ref<engine::ui::Text> txtModeHardUnlock, txtModeEpicUnlock, txtModeHellUnlock;
    engine::Ref<engine::ui::Button> btnStars10, btnStars20, btnStars30;
    // Three slots in each of the two arrays, as many as there are star buttons; operator[] does no
    // range check, so an index must stay within 0 to 2.
    std::array<engine::Ref<engine::Animator>, 3> starAnim;
    std::array<engine::Ref<engine::Object>, 3> iconCheckStar;
    engine::Ref<PanelLevel> panelSelect;
    engine::Ref<engine::Object> go_effect;
    engine::Ref<engine::Object> panelNotifyPrevent;
    engine::Ref<engine::ui::Text> txtNotifyPrevent;
    engine::Ref<RewardStarClaim> rewardStarClaim;
    engine::Ref<engine::ui::Text> textNumberStar;
    engine::Ref<engine::ui::Image> imageProgressStar;
    // Level buttons' colour by difficulty, NORMAL to EPIC.
    std::array<engine::Color, 4> dictColorLevelButton{};

    engine::Ref<SelectLevelManager> selectLevelManager;
    int zone = 0;
    int numberStarZone = 0;
    int star = 0;
    int indexLevelClose = 0;

    // Takes the manager by reference, so a caller must already have one.
    void InitFirst(SelectLevelManager& manager);
    void InitListerner();
    void InitLevelItem();
    void NotifyUnlockMode();
    void SetUpLevel(int zoneShown, LEVEL_DIFFICULT difficult);
    void ShowStarDetail();
    void SetNameZone(const std::string& text);
    void SetBackground(int zoneShown);
    void SetStateButtonMode(LEVEL_DIFFICULT difficult);
    void SetStateButtonNext(bool state);
    void SetStateButtonPrevious(bool state);
    void SetStateGoEffect(bool state);
    void OpenPanelLevel(int zoneShown, int levelInZone);
    void OpenPopupPrevent(const std::string& text);
    void OpenStarRewardPanel(int index, const StarReward& record, bool canTouch);
    void OnClickMode(LEVEL_DIFFICULT difficult);
    void OnClickStar(int index);
    // Does nothing, so calling it neither sets up nor refreshes the view.
    void Init() {}
};
