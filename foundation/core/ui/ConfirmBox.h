#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "foundation/core/ui/BaseBox.h"
#include "foundation/core/enums/GameString.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// The game's one shared message box: a title, a message, up to two buttons with their texts
// and actions, a close button and a dimming background. Every caller starts with Setup() and
// fills the box with one message operation; each returns the box so calls chain:
//   ConfirmBox::Setup().AddMessageOK(GameString::NOTICE, GameString::NO_AD_CONTENT);
// A button's action runs after the box has closed, so it may open the box again. Whatever the
// message, the player can close the box: a message without buttons shows the close button.
// The box lays itself out to what it shows (see ConfirmBoxLayout.h) at the end of each frame
// its content changed, and its dimmer fades in as the panel scales in.
class ConfirmBox final : public BaseBox {
public:
    using Action = std::function<void()>;

    // The scene's box, made from the template "Prefabs/Panel/ConfirmBox" on first use and
    // after a scene change; shown, with the popup sound.
    static ConfirmBox& Setup();
    static ConfirmBox* instance() { return engine::SceneSingleton<ConfirmBox>::live(); }

    ConfirmBox& AddMessageYesNo(std::string_view titleString, std::string_view messageString, Action onYesClick = {},
                                Action onNoClick = {}, std::string_view yesString = GameString::YES,
                                std::string_view noString = GameString::NO, Action OnCloseBoxAction = {});
    // One button; the close button hidden.
    ConfirmBox& AddMessageOK(std::string_view titleString, std::string_view messageString, Action onOKClick = {},
                             std::string_view okString = GameString::OK);
    // One button with the close action; the first hides the close button, the second shows it.
    ConfirmBox& AddMessageYes(std::string_view titleString, std::string_view messageString, Action onYesClick,
                              std::string_view yesString, Action OnCloseBoxAction = {});
    ConfirmBox& AddMessageYesClose(std::string_view titleString, std::string_view messageString, Action onYesClick,
                                   std::string_view yesString, Action OnCloseBoxAction = {});
    // Title and message only; the button texts are not shown. Earlier actions are dropped and
    // the close button shown, so the box never traps the player.
    ConfirmBox& AddMessage(std::string_view titleString, std::string_view messageString,
                           std::string_view yesString = {}, std::string_view noString = {});
    ConfirmBox& ShowCloseButton(bool isShow);
    ConfirmBox& EnableBackground();

    void OnClickYesButton();
    void OnClickNoButton();

    // Lays the box out now (the end of the frame does it when the content changed).
    void Relayout();
    void lateUpdate() override;
    void DoAppear() override;

    // What the box shows.
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::string& yesText() const { return yes_; }
    const std::string& noText() const { return no_; }
    bool yesShown() const;
    bool noShown() const;
    bool closeShown() const;
    bool backgroundShown() const;

    // The template's parts.
    engine::Ref<engine::ui::Text> titleMessage;
    engine::Ref<engine::ui::Text> messageLabel;
    engine::Ref<engine::ui::Text> yesLabel;
    engine::Ref<engine::ui::Text> noLabel;
    engine::Ref<engine::ui::Button> yesButton;
    engine::Ref<engine::ui::Button> noButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::Object> blackGround;

private:
    void SetTexts(std::string_view title, std::string_view message, std::string_view yes, std::string_view no);
    // What the layout depends on, to lay out again only when it changes.
    std::string layoutKey() const;

    std::string title_;
    std::string message_;
    std::string yes_;
    std::string no_;
    Action _onYesClick;
    Action _onNoClick;
    std::string laidOut_;
};
