/*
 * Tests how BaseHealth applies changes to health and reports them: a table runs a list of changes
 * through ChangeHealth and compares the final value with the number of update and death callbacks.
 */
#include "battle/combat/BaseHealth.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct HealthCase {
    const char* name;
    int hp;
    // Applied in order; negative values hurt, positive ones heal.
    std::vector<float> changes;
    float expected;
    int deaths;
    int updates;
};

class BaseHealthTable : public ::testing::TestWithParam<HealthCase> {};

TEST_P(BaseHealthTable, ClampsAndReportsEveryCallAtZero) {
    engine::Runtime runtime;
    const HealthCase& c = GetParam();
    auto& health = engine::Object::create("health").addComponent<BaseHealth>();
    int deaths = 0;
    int updates = 0;
    engine::Object* seen = nullptr;
    health.InitHealth(c.hp, [&](engine::Object* o) { ++updates; seen = o; }, [&] { ++deaths; });
    EXPECT_FLOAT_EQ(health.initHealth, static_cast<float>(c.hp));
    // Each change names the health's own object, which the update callback must receive.
    for (float change : c.changes) health.ChangeHealth(change, &health.object());
    EXPECT_FLOAT_EQ(health.currentHealth, c.expected);
    EXPECT_EQ(deaths, c.deaths);
    EXPECT_EQ(updates, c.updates);
    if (!c.changes.empty()) {
        EXPECT_EQ(seen, &health.object());
    }
}

// Zero reports death on each call, not just on arrival: 10 with -10, -5 and 0 stays at 0 and gives
// three deaths.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseHealthTable,
    ::testing::Values(HealthCase{"hit", 100, {-30.f}, 70.f, 0, 1},
                      HealthCase{"heal_capped_at_initial", 100, {-30.f, 50.f}, 100.f, 0, 2},
                      HealthCase{"overkill_clamped_to_zero", 50, {-80.f}, 0.f, 1, 1},
                      HealthCase{"each_call_at_zero_reports", 10, {-10.f, -5.f, 0.f}, 0.f, 3, 3},
                      HealthCase{"revived_by_heal", 10, {-10.f, 4.f}, 4.f, 1, 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BaseHealth, MissingCallbacksAreSkipped) {
    engine::Runtime runtime;
    auto& health = engine::Object::create("health").addComponent<BaseHealth>();
    health.InitHealth(5, {}, {});
    // 5 - 9 is clamped to 0, which reaches both callbacks; calling an empty std::function would
    // throw.
    health.ChangeHealth(-9.f, nullptr);
    EXPECT_FLOAT_EQ(health.currentHealth, 0.f);
}

} // namespace
