/*
 * Sets up a purchase test around a held clock, a new world and the game's app root. A test calls
 * Start itself, with the ad settings it needs, before it touches the profile or the world, because
 * the world stays empty until then. After that it sets the gems through the profile and reads back
 * the logged reasons and the confirm box's title.
 */
#pragma once

#include "support/FreshWorld.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/save/DataController.h"
#include "foundation/save/FoundationTemplates.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/ZorvexRewardAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace purchase_test {

// A fresh game with its app root, a video stand-in that behaves as `settings` say and the
// tamper-free clock in the test's hands.
class PurchaseFixture : public ::testing::Test {
protected:
    void Start(nlohmann::json settings = nlohmann::json::object()) {
        engine::Clocks::setTamperFree(clock);
        world.emplace(std::move(settings));
        RegisterFoundationTemplates();
        DataController::Build(engine::Object::create("DataController"));
        engine::Object::create("Ads").addComponent<ZorvexRewardAds>();
        world->step(5);
    }
    void TearDown() override {
        world.reset();
        engine::Clocks::reset();
    }

    UserProfileController& profile() { return DataController::Instance()->UserProfile(); }
    const DataPlayer& player() { return profile().dataPlayer(); }
    // UpdateGemNormal is handed the difference, not the total: with 30 gems held, SetGems(100)
    // passes 70 and SetGems(10) passes -20.
    void SetGems(int gems) { profile().UpdateGemNormal(gems - player().gem); }

    // The spent_gem reasons logged, in order.
    std::vector<std::string> GemReasons() {
        std::vector<std::string> out;
        for (const auto& line : world->analytics()) {
            // A spent_gem line without a reason still counts, as an empty string, so the result
            // keeps one entry per event.
            if (line.name == "spent_gem") out.push_back(line.params.value("reason", ""));
        }
        return out;
    }
    static std::string BoxTitle() {
        const ConfirmBox* box = ConfirmBox::instance();
        return box && box->object().activeSelf() ? std::string(box->title()) : std::string();
    }

    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::DateTime::fromCivil(2024, 5, 6, 12, 0, 0, engine::DateTimeKind::Utc));
    std::optional<testing_support::FreshWorld> world;
};

} // namespace purchase_test
