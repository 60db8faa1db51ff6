/*
 * Drives a popup from enabled to hidden. Enabling plays the show clip, stacks the popup and wires
 * its close button; DoOff starts a routine that ends by deactivating the object, and onDisable
 * then unstacks it and tells the listeners. Until that moment the closing popup stays on the
 * stack.
 */
#include "foundation/core/ui/BackObj.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/BaseScene.h"
#include "foundation/core/helpers/Yielders.h"

#include <algorithm>

void BackObj::awake() {
    engine::LegacyAnimation* anim = getComponent<engine::LegacyAnimation>();
    if (!anim && (popUpShow || popUpHide)) anim = &object().addComponent<engine::LegacyAnimation>();
    animPopUp = anim;
    if (!anim) return;
    if (popUpShow) {
        anim->addClip(*popUpShow, std::string(SHOW_STRING));
        // Only names recorded here can be played, so a popup without this clip skips the
        // animation.
        nameClips_.emplace_back(SHOW_STRING);
    }
    if (popUpHide) {
        anim->addClip(*popUpHide, std::string(HIDE_STRING));
        nameClips_.emplace_back(HIDE_STRING);
    }
}

void BackObj::onEnable() {
    PlayAnim(SHOW_STRING);
    BaseScene::AddNewBackObj(*this);
    listenToCloseButton();
    delegateOnThisPopUpShow();
}

void BackObj::onDisable() {
    if (engine::ui::Button* button = closeBtn.get()) button->onClick.remove(this, &BackObj::DoOff);
    BaseScene::Remove(*this);
    delegateOnThisPopUpHide();
}

void BackObj::listenToCloseButton() {
    engine::ui::Button* button = closeBtn.get();
    if (!button) return;
    // Once, however often the popup is set up.
    button->onClick.remove(this, &BackObj::DoOff);
    button->onClick.add(this, &BackObj::DoOff);
}

void BackObj::Init(engine::ui::Button& btnObjectClose) {
    if (engine::ui::Button* old = closeBtn.get(); old && old != &btnObjectClose) {
        // The replaced button must stop closing this popup.
        old->onClick.remove(this, &BackObj::DoOff);
    }
    closeBtn = &btnObjectClose;
    listenToCloseButton();
}

void BackObj::DoOff() {
    // A second press during the closing wait changes nothing, though the popup, still stacked,
    // goes on taking the back key.
    if (closing() || !isActiveAndEnabled()) return;
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    closing_ = startRoutine(CloseSequence());
}

engine::Routine BackObj::CloseSequence() {
    co_await Yielders::Get(timeDelayBack);
    PlayAnim(HIDE_STRING);
    engine::LegacyAnimation* anim = animPopUp.get();
    const float hideLength = anim && anim->hasClip(HIDE_STRING) ? anim->getClipLength(HIDE_STRING) : 0.f;
    // With a 0.2 s delay and a 0.5 s hide clip the object goes after about 0.7 s; without a clip
    // only the delay counts.
    co_await Yielders::Get(hideLength);
    object().setActive(false);
}

void BackObj::PlayAnim(std::string_view anim) {
    if (std::find(nameClips_.begin(), nameClips_.end(), anim) == nameClips_.end()) return;
    if (engine::LegacyAnimation* legacy = animPopUp.get()) legacy->play(anim);
}
