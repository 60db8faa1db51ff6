/*
 * Fills one reusable box and sizes it to its contents. Setup finds or builds the box and activates
 * it, which puts it on the BaseBox stack; a message method then replaces texts, buttons and
 * actions. Nothing is laid out at that point: lateUpdate compares a key of the visible content
 * with the last one laid out, so a chain of calls in a frame costs one layout. The button handlers
 * close the box first and run the caller's action afterwards.
 */
#include "foundation/core/ui/ConfirmBox.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Theme.h"
#include "foundation/core/ui/ConfirmBoxLayout.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ConfirmBoxTemplate.h"
#include "foundation/core/enums/GameConfig.h"

namespace {

void setShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* b = button.get()) b->object().setActive(shown);
}

bool shown(const engine::Ref<engine::ui::Button>& button) {
    engine::ui::Button* b = button.get();
    return b && b->object().activeSelf();
}

void setLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* t = label.get()) t->setText(text);
}

// Tries the registered template first. An object without a ConfirmBox component is destroyed
// before the fallback is built, so no stray copy remains.
ConfirmBox* makeBox() {
    engine::Object* root = engine::Templates::instantiate(GameConfig::GamePath::CONFIRM_BOX);
    if (ConfirmBox* box = root ? root->getComponent<ConfirmBox>() : nullptr) return box;
    if (root) engine::Object::destroy(root);
    // A missing template must not leave a shortfall unexplained: build the box in place.
    engine::Log::error("ConfirmBox: the template \"", GameConfig::GamePath::CONFIRM_BOX,
                       "\" is not registered with a ConfirmBox; building one without it");
    return engine::Templates::build("ConfirmBox", BuildConfirmBox).getComponent<ConfirmBox>();
}

// Rects give a corner and a size, measured from the parent's centre, while a centred pivot wants
// the middle: x -100 with width 200 lands at 0, and y 20 with height 40 at 40. Missing parts are
// skipped.
void place(engine::Object* part, const engine::ui::Rect& rect) {
    engine::ui::RectTransform* t = part ? engine::ui::findRectTransform(*part) : nullptr;
    if (!t) return;
    t->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t->setPivot({0.5f, 0.5f});
    t->setSizeDelta({rect.width, rect.height});
    t->setAnchoredPosition({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
}

template <typename T>
engine::Object* objectOf(const engine::Ref<T>& part) {
    T* p = part.get();
    return p ? &p->object() : nullptr;
}

// Passed to the layout as its measuring function. White is only a filler: colour has no effect on
// the size of text.
engine::Vec2 measureStyled(const std::string& text, const engine::ui::TextStyle& style, float wrap) {
    engine::TextFace face{style.bold, style.italic, 0.f};
    return engine::ui::measureText({{text, engine::Color::white(), face}}, style.size, wrap);
}

} // namespace

ConfirmBox& ConfirmBox::Setup() {
    if (!instance()) engine::SceneSingleton<ConfirmBox>::assign(*makeBox());
    ConfirmBox& box = *instance();
    box.object().setActive(true);
    AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
    return box;
}

void ConfirmBox::SetTexts(std::string_view title, std::string_view message, std::string_view yes,
                          std::string_view no) {
    // Kept beside the labels because the layout and its key read these strings, and a label may be
    // absent.
    title_ = title;
    message_ = message;
    yes_ = yes;
    no_ = no;
    setLabel(titleMessage, title_);
    setLabel(messageLabel, message_);
    setLabel(yesLabel, yes_);
    setLabel(noLabel, no_);
}

ConfirmBox& ConfirmBox::AddMessageYesNo(std::string_view titleString, std::string_view messageString,
                                        Action onYesClick, Action onNoClick, std::string_view yesString,
                                        std::string_view noString, Action OnCloseBoxAction) {
    SetTexts(titleString, messageString, yesString, noString);
    setShown(yesButton, true);
    setShown(noButton, true);
    _onYesClick = std::move(onYesClick);
    _onNoClick = std::move(onNoClick);
    // Replaces the previous caller's close action even when empty, so none is carried over to this
    // message.
    OnCloseBox = std::move(OnCloseBoxAction);
    return EnableBackground();
}

ConfirmBox& ConfirmBox::AddMessageOK(std::string_view titleString, std::string_view messageString, Action onOKClick,
                                     std::string_view okString) {
    // The shared path stores the texts and clears the no and close actions; the lines after it
    // correct which buttons show.
    AddMessageYesNo(titleString, messageString, std::move(onOKClick), {}, okString, {}, {});
    setShown(noButton, false);
    setShown(yesButton, true);
    return ShowCloseButton(false);
}

ConfirmBox& ConfirmBox::AddMessageYes(std::string_view titleString, std::string_view messageString,
                                      Action onYesClick, std::string_view yesString, Action OnCloseBoxAction) {
    AddMessageYesNo(titleString, messageString, std::move(onYesClick), {}, yesString, {}, std::move(OnCloseBoxAction));
    setShown(noButton, false);
    return ShowCloseButton(false);
}

ConfirmBox& ConfirmBox::AddMessageYesClose(std::string_view titleString, std::string_view messageString,
                                           Action onYesClick, std::string_view yesString, Action OnCloseBoxAction) {
    AddMessageYes(titleString, messageString, std::move(onYesClick), yesString, std::move(OnCloseBoxAction));
    // Undoes the hiding done by AddMessageYes, the only difference between the two.
    return ShowCloseButton(true);
}

ConfirmBox& ConfirmBox::AddMessage(std::string_view titleString, std::string_view messageString,
                                   std::string_view /*yesString*/, std::string_view /*noString*/) {
    SetTexts(titleString, messageString, {}, {});
    setShown(yesButton, false);
    setShown(noButton, false);
    _onYesClick = nullptr;
    _onNoClick = nullptr;
    OnCloseBox = nullptr;
    return ShowCloseButton(true);
}

ConfirmBox& ConfirmBox::ShowCloseButton(bool isShow) {
    setShown(closeButton, isShow);
    return *this;
}

ConfirmBox& ConfirmBox::EnableBackground() {
    if (engine::Object* background = blackGround.get()) background->setActive(true);
    return *this;
}

void ConfirmBox::OnClickYesButton() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // Taken first: closing may run a close action that refills the box.
    Action action = _onYesClick;
    OnClickCloseButton();
    if (action) action();
}

void ConfirmBox::OnClickNoButton() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // Copied before closing for the same reason as in OnClickYesButton.
    Action action = _onNoClick;
    OnClickCloseButton();
    if (action) action();
}

void ConfirmBox::Relayout() {
    ConfirmBoxContent content{title_, message_, yes_, no_, yesShown(), noShown(), closeShown()};
    // Recorded first; the changes below touch neither the texts nor the buttons' active state, so
    // the key still matches next frame.
    laidOut_ = layoutKey();
    ConfirmBoxRects rects = layoutConfirmBox(content, engine::ui::Theme::get(), measureStyled);
    if (engine::ui::RectTransform* panel = mainPanel ? engine::ui::findRectTransform(*mainPanel) : nullptr) {
        panel->setSizeDelta(rects.panel);
    }
    if (engine::Object* title = objectOf(titleMessage)) title->setActive(!title_.empty());
    if (engine::Object* message = objectOf(messageLabel)) message->setActive(!message_.empty());
    place(objectOf(titleMessage), rects.title);
    place(objectOf(messageLabel), rects.message);
    place(objectOf(yesButton), rects.yes);
    place(objectOf(noButton), rects.no);
    place(objectOf(closeButton), rects.close);
}

// Joins the texts with a separator character so that "ab" and "c" differ from "a" and "bc". The
// last character adds 1, 2 and 4 for the yes, no and close buttons: yes with close gives '5', all
// three give '7'.
std::string ConfirmBox::layoutKey() const {
    char shownParts = static_cast<char>('0' + (yesShown() ? 1 : 0) + (noShown() ? 2 : 0) + (closeShown() ? 4 : 0));
    return title_ + '\x1f' + message_ + '\x1f' + yes_ + '\x1f' + no_ + '\x1f' + shownParts;
}

void ConfirmBox::lateUpdate() {
    // The key holds separators even with no text, so it never equals the empty initial laidOut_
    // and the first frame lays out.
    if (layoutKey() != laidOut_) Relayout();
}

void ConfirmBox::DoAppear() {
    // The base call scales the panel; the dimmer is optional and is skipped without an Image.
    BaseBox::DoAppear();
    engine::Object* background = blackGround.get();
    auto* dim = background ? background->getComponent<engine::ui::Image>() : nullptr;
    if (!dim) return;
    const engine::ui::Theme& theme = engine::ui::Theme::get();
    engine::Tweens::killAll(dim);
    // Starts from clear each time and runs on unscaled time, so the dimmer comes in over a paused
    // game as the panel does.
    dim->setColor(theme.dim.withAlpha(0.f));
    engine::Tweens::fade(*dim, theme.dim.a, theme.dimFadeSeconds, engine::TimeBase::Unscaled);
}

bool ConfirmBox::yesShown() const { return shown(yesButton); }
bool ConfirmBox::noShown() const { return shown(noButton); }
bool ConfirmBox::closeShown() const { return shown(closeButton); }
bool ConfirmBox::backgroundShown() const {
    engine::Object* background = blackGround.get();
    return background && background->activeSelf();
}
