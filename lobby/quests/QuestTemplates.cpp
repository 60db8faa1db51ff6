/*
 * Builds the achievements panel and the daily quest panel in code and registers each builder under
 * its prefab path. A panel builder makes the window and scroll list, adds the viewer and
 * controller to the root, and gives the viewer a row builder to call later, so no quest row is
 * built here. Both row builders share one face and one claim block, and fill the row component's
 * references as they create the nodes. Each panel builder activates its root as the last step,
 * when those references are in place.
 */
#include "lobby/quests/QuestTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/BackObj.h"
#include "lobby/quests/DailyQuestAllElement.h"
#include "lobby/quests/DailyQuestController.h"
#include "lobby/quests/DailyQuestElement.h"
#include "lobby/quests/DailyQuestPanelReset.h"
#include "lobby/quests/DailyQuestViewer.h"
#include "lobby/quests/QuestController.h"
#include "lobby/quests/QuestElement.h"
#include "lobby/quests/QuestViewer.h"
#include "lobby/shop/ShopParts.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

constexpr Vec2 kWindow{1700.f, 900.f};
// Shared by both panels. The list widths and the clear-all plate are derived from its x, so
// widening a row widens them too, and the result has to fit inside kWindow.
constexpr Vec2 kRow{1500.f, 150.f};

// What both kinds of row show: the task, its progress bar with "{0}/{1}", the reward.
template <typename Row>
engine::Object& RowFace(engine::Object& parent, Row& row, Text** title) {
    // Row can be any component with iFilterProgress, txtProgress, iReward and txtNumberReward. The
    // title goes out through a pointer instead, because the two row types keep it in different
    // fields, txtTittle and txtContent.
    Image& plate = createBox("Plate", parent, kRow, Palette::kPanelLight);
    *title = &createText("Title", plate.object(), {760.f, 56.f}, 40.f, "", Palette::kTitle, {30.f, -18.f},
                         engine::TextAlign::MiddleLeft);
    // The createText call above gives an offset but no anchor, so place repeats the same offset
    // against the top-left corner. Change both together.
    place((*title)->rectTransform(), {30.f, -18.f}, Anchor::kTopLeft);
    row.iFilterProgress = &createBar("Progress", plate.object(), {560.f, 44.f}, Palette::kGood, {30.f, 22.f}, Anchor::kBottomLeft);
    // A child of the bar, not of the plate, so the text moves with the bar.
    Text& progress = createText("ProgressText", row.iFilterProgress->object(), {540.f, 40.f}, 34.f, "", Color::white());
    row.txtProgress = &progress;
    Image& frame = createBox("RewardFrame", plate.object(), {110.f, 110.f}, Palette::kPanel, {-470.f, 0.f}, Anchor::kRight);
    Image& icon = createPicture(frame, {90.f, 90.f});
    // Keeps a reward picture that is not square from being stretched to the 90 by 90 box.
    icon.setPreserveAspect(true);
    row.iReward = &icon;
    row.txtNumberReward = &createText("RewardNumber", plate.object(), {150.f, 60.f}, 44.f, "", Palette::kGold,
                                      {-300.f, 0.f}, engine::TextAlign::MiddleLeft);
    place(row.txtNumberReward->rectTransform(), {-300.f, 0.f}, Anchor::kRight);
    return plate.object();
}

// The claimed look: a plate with its word.
engine::Object& Claimed(engine::Object& parent) {
    // Uses the same right anchor and -30 offset as the NotCompleted nodes, so it takes their place
    // on the row. No active state is set here.
    Image& done = createBox("Completed", parent, {240.f, 100.f}, Palette::kNeutral, {-30.f, 0.f}, Anchor::kRight);
    createText("Caption", done.object(), {220.f, 60.f}, 38.f, "CLAIMED", Color::white());
    return done.object();
}

// A claim block at the row's right: its button.
engine::Object& ClaimBlock(engine::Object& parent, engine::Ref<Button>& button) {
    RectTransform& block = createNode("PanelClaim", parent, {240.f, 100.f}, {-30.f, 0.f}, Anchor::kRight);
    button = &createTextButton("ClaimQuest", block.object(), {240.f, 100.f}, ButtonRole::kPrimary, "CLAIM");
    return block.object();
}

// Has the signature QuestViewer::questElement expects: it takes the parent and returns the row
// with its references filled. The title, progress and reward texts start empty and need quest data
// before they show anything.
QuestElement& BuildQuestRow(engine::Object& parent) {
    RectTransform& root = createUIObject("Quest", parent, kRow);
    QuestElement& row = root.object().addComponent<QuestElement>();
    Text* title = nullptr;
    engine::Object& plate = RowFace(root.object(), row, &title);
    row.txtTittle = title;
    RectTransform& stars = createNode("Stars", plate, {320.f, 50.f}, {600.f, 22.f}, Anchor::kBottomLeft);
    // The node is left empty here. The group lines up whatever stars are added later, 4 units
    // apart.
    HorizontalLayoutGroup& line = stars.object().addComponent<HorizontalLayoutGroup>();
    line.setSpacing(4.f);
    row.transStars = &stars.object();
    RectTransform& state = createNode("StateClaim", plate, {240.f, 100.f}, {-30.f, 0.f}, Anchor::kRight);
    row.pnStateClaim = &state.object();
    row.panelClaim = &ClaimBlock(state.object(), row.btnClaim);
    // ClaimBlock sets its own -30 offset from the right, but StateClaim already has that offset.
    // Without this reset it would apply twice and push the button out of its equally sized parent.
    place(rectTransformOf(*row.panelClaim.get()), {0.f, 0.f}, Anchor::kCenter);
    return row;
}

void BuildQuest(engine::Object& root) {
    engine::Object& body = createWindow(root, kWindow, "ACHIEVEMENTS");
    QuestViewer& viewer = root.addComponent<QuestViewer>();
    // The list is 1500 + 40 = 1540 wide, a little more than a row, and 900 - 190 = 710 high.
    engine::Object& content = createScrollList("Rows", body, {{kRow.x + 40.f, kWindow.y - 190.f}, true, 14.f, 16.f}, {0.f, -40.f});
    viewer.transElementParent = &content;
    // createScrollList returns the content object, and the ScrollRect is looked up on its direct
    // parent. Another node placed between the two would break this lookup.
    viewer.myScrollRect = content.transform().parent()->object().getComponent<ScrollRect>();
    viewer.questElement = BuildQuestRow;
    ShopParts::CloseWithBack(root, body);
    root.addComponent<QuestController>().isPopUp = true;
    // The stack shows a panel as it is made.
    root.setActive(true);
}

// The daily row adds two things to the achievement row's parts: a reroll button, and a Completed
// plate beside the NotCompleted node.
DailyQuestElement& BuildDailyRow(engine::Object& parent) {
    RectTransform& root = createUIObject("DailyQuest", parent, kRow);
    DailyQuestElement& row = root.object().addComponent<DailyQuestElement>();
    Text* title = nullptr;
    engine::Object& plate = RowFace(root.object(), row, &title);
    row.txtContent = title;
    RectTransform& open = createNode("NotCompleted", plate, {520.f, 100.f}, {-30.f, 0.f}, Anchor::kRight);
    row.go_NotCompleted = &open.object();
    row.panelClaim = &ClaimBlock(open.object(), row.btnClaim);
    // The parent is 520 wide and the block 240, so it is pinned to the right edge, not centred.
    // The reroll button below has the same size and place, so the two cover each other if both are
    // active.
    place(rectTransformOf(*row.panelClaim.get()), {0.f, 0.f}, Anchor::kRight);
    row.btnReset = &createTextButton("Reroll", open.object(), {240.f, 100.f}, ButtonRole::kGem, "NEW 5", {0.f, 0.f}, Anchor::kRight);
    row.go_Completed = &Claimed(plate);
    return row;
}

DailyQuestAllElement& BuildClearAll(engine::Object& body) {
    Image& plate = createBox("ClearAll", body, {kRow.x, 130.f}, Palette::kPanel, {0.f, 40.f}, Anchor::kBottom);
    DailyQuestAllElement& all = plate.object().addComponent<DailyQuestAllElement>();
    // The position passed to createText is replaced at once by the setAnchoredPosition call at the
    // end, so -460 is the value to edit when moving this title.
    createText("Title", plate.object(), {520.f, 60.f}, 42.f, "CLEAR 5 QUESTS", Palette::kTitle, {30.f, 0.f},
               engine::TextAlign::MiddleLeft).rectTransform().setAnchoredPosition({-460.f, 0.f});
    // The slots start at x = -60 and step by 80, giving -60, 20, 100, 180 and 260. At 64 wide,
    // that leaves a gap of 16 between them.
    for (int i = 0; i < 5; ++i) {
        Image& slot = createBox("Tick", plate.object(), {64.f, 64.f}, Palette::kBarBack, {80.f * static_cast<float>(i) - 60.f, 0.f});
        Image& tick = createBox("On", slot.object(), {48.f, 48.f}, Palette::kGood);
        // Stores the inner mark, not the slot, so switching an entry off leaves its empty slot
        // visible. Entries run from left to right.
        all.go_Ticked.emplace_back(&tick.object());
    }
    RectTransform& open = createNode("NotCompleted", plate.object(), {260.f, 100.f}, {-30.f, 0.f}, Anchor::kRight);
    all.go_NotCompleted = &open.object();
    all.panelClaim = &ClaimBlock(open.object(), all.btnClaim);
    place(rectTransformOf(*all.panelClaim.get()), {0.f, 0.f}, Anchor::kCenter);
    all.go_Completed = &Claimed(plate.object());
    return all;
}

DailyQuestPanelReset& BuildReset(engine::Object& root) {
    // A child of the daily panel's root, so the popup belongs to that panel and needs no template
    // of its own.
    engine::Object& popup = createUIObject("Reroll", root, {}).object();
    engine::Object& body = createWindow(popup, {900.f, 560.f}, "NEW QUEST");
    DailyQuestPanelReset& reset = popup.addComponent<DailyQuestPanelReset>();
    createText("Message", body, {760.f, 70.f}, 42.f, "Draw another quest for this row?", Color::white(), {0.f, 60.f});
    Text* price = nullptr;
    // The caption is created empty and handed back through price, so the controller side can write
    // the cost into textPrice.
    reset.buttonReset = &createTextButton("RerollPay", body, {320.f, 110.f}, ButtonRole::kGem, "", {-190.f, -150.f},
                                          Anchor::kCenter, &price);
    reset.textPrice = price;
    reset.buttonClose = &createTextButton("RerollNo", body, {320.f, 110.f}, ButtonRole::kNeutral, "NO", {190.f, -150.f});
    // BackObj gets the NO button, so the back key declines the reroll and never pays for it.
    popup.addComponent<BackObj>().Init(*reset.buttonClose);
    return reset;
}

void BuildDailyQuest(engine::Object& root) {
    engine::Object& body = createWindow(root, kWindow, "DAILY QUESTS");
    DailyQuestViewer& viewer = root.addComponent<DailyQuestViewer>();
    DailyQuestController& panel = root.addComponent<DailyQuestController>();
    // The height is 900 - 350 = 550, which is 160 less than in the achievements list. The
    // clear-all plate, 130 high at the bottom of the window, needs that room.
    engine::Object& content = createScrollList("Rows", body, {{kRow.x + 40.f, kWindow.y - 350.f}, true, 14.f, 16.f}, {0.f, 40.f});
    viewer.transElementParent = &content;
    viewer.myScrollRect = content.transform().parent()->object().getComponent<ScrollRect>();
    viewer.jobElement = BuildDailyRow;
    viewer.questAll = &BuildClearAll(body);
    ShopParts::CloseWithBack(root, body);
    panel.panelReset = &BuildReset(root);
    panel.isPopUp = true;
    // The stack shows a panel as it is made.
    root.setActive(true);
}

} // namespace

namespace QuestTemplates {

// Only stores the two builders; nothing is built yet. It has to run before a panel is requested by
// either path.
void Register() {
    engine::Templates::add(std::string(kQuest), BuildQuest);
    engine::Templates::add(std::string(kDailyQuest), BuildDailyQuest);
}

} // namespace QuestTemplates
