/*
 * Checks that a button with the sound component clicks once per tap, however often its object has
 * been hidden and shown. The journal is set up inside a fresh world and counts effects by name.
 */
#include "support/FreshWorld.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/sound/ButtonSound.h"
#include "support/SoundJournal.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::FreshWorld;

class ButtonSoundTest : public ::testing::Test {
protected:
    std::optional<FreshWorld> world;
    std::optional<sound_journal::SoundJournal> sounds;

    void SetUp() override {
        world.emplace();
        sounds.emplace();
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, so the journal goes while its world still
        // exists.
        sounds.reset();
        world.reset();
    }
};

// Shown and hidden again and again, the button still clicks once per tap.
TEST_F(ButtonSoundTest, EveryTapClicksOnceHoweverOftenTheButtonIsShown) {
    engine::Object& object = engine::Object::create("Play");
    auto& button = object.addComponent<engine::ui::Button>();
    object.addComponent<ButtonSound>();
    // Each round disables and enables the component again. A listener added on each enable without
    // a check would pile up, and the count below would exceed 1.
    for (int shown = 0; shown < 3; ++shown) {
        object.setActive(false);
        object.setActive(true);
    }
    world->step();
    EXPECT_EQ(button.onClick.count(), 1u);
    button.press();
    world->step(4);  // past the mixing window
    button.press();
    world->step();
    EXPECT_EQ(sounds->count("SOUND_BUTTON"), 2);
}

} // namespace
