/*
 * Checks the skeletons of the hero skins and of the skill and potion effects against what the
 * battle asks of them: animations by name, hit events in order, height, weapon position and
 * colours. The skin table drives a parameterised suite and also the comparison of colours between
 * skins. Skeletons come from a shared cache, and the tests that count log messages empty it before
 * they start capturing, so that loading and its complaints happen while the log is watched.
 */
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Log.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Animation;
using engine::SkeletonData;

// Every move the hero's state machine plays; the skills' animations come from the database.
const std::vector<std::string> kMoves = {"idle", "move", "jumpup", "falldown", "jump_attack", "dash", "dash_attack",
                                         "attack1", "attack2", "attack3", "win", "die", "appear"};
// The moves whose hit box (or shot) opens at "start_attack" and closes at "end_attack".
const std::vector<std::string> kFighting = {"attack1", "attack2", "attack3", "dash_attack", "jump_attack", "appear"};

// Links a skeleton to the hero whose skills it must be able to play. Three skins share each hero
// id, so all three are held to the same list of skill animations.
struct SkinCase {
    const char* skeleton;
    int idHero;
    const char* weapon; // a bone of the weapon, held ahead of a hero facing right
};

const SkinCase kSkins[] = {
    {"hero_paladin", 1, "blade"},        {"hero_golden_paladin", 1, "blade"}, {"hero_shadow_paladin", 1, "blade"},
    {"hero_guardian", 2, "hammer_head"}, {"hero_iron_guardian", 2, "hammer_head"},
    {"hero_royal_guardian", 2, "hammer_head"}, {"hero_daveva", 3, "bow_top"}, {"hero_forest_ranger", 3, "bow_top"},
    {"hero_phoenix_archer", 3, "bow_top"},
};

// Reads the names from the database at run time, so a skill renamed or added there is checked
// against the skeletons without a change here.
std::vector<std::string> SkillAnimations(int idHero) {
    std::vector<std::string> names;
    for (const Skill* skill : GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(idHero))
        names.push_back(skill->animName);
    return names;
}

// The drawn quads' corners in the set-up pose.
struct Extent {
    // The limits start inverted so that the first corner replaces both. With no drawn bone they
    // stay that way, and the height checks fail.
    float minY = 1e9f, maxY = -1e9f;
};

Extent SetupExtent(const std::shared_ptr<const SkeletonData>& data) {
    engine::Skeleton skeleton(data);
    skeleton.setToSetupPose();
    // World transforms follow from the pose, so they are computed after it is set and before a
    // corner is converted.
    skeleton.updateWorldTransform();
    Extent e;
    for (const engine::Bone& bone : skeleton.bones()) {
        // A quad runs from the bone's origin along its length, with half the width on either side:
        // length 2 and width 1 give the corners (0, -0.5), (0, 0.5), (2, -0.5) and (2, 0.5).
        const float l = bone.data().length, w = bone.data().width * 0.5f;
        // Bones without length, width or colour draw nothing; counting them could stretch the
        // height beyond what the player sees.
        if (l <= 0.f || w <= 0.f || !bone.data().color) continue;
        for (engine::Vec2 p : {engine::Vec2{0.f, -w}, engine::Vec2{0.f, w}, engine::Vec2{l, -w}, engine::Vec2{l, w}}) {
            const float y = bone.localToWorld(p).y;
            e.minY = std::min(e.minY, y);
            e.maxY = std::max(e.maxY, y);
        }
    }
    return e;
}

class HeroSkeletons : public ::testing::TestWithParam<SkinCase> {
protected:
    // A skeleton cached by an earlier test would be returned without loading, and the log checks
    // would then pass without having watched anything.
    void SetUp() override { engine::SkeletonDataCache::clear(); }
    void TearDown() override { engine::SkeletonDataCache::clear(); }
};

TEST_P(HeroSkeletons, HoldEveryAnimationAndHitFrameTheHeroPlays) {
    const SkinCase& c = GetParam();
    engine::LogCapture log;
    const auto data = engine::SkeletonDataCache::get(c.skeleton);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    ASSERT_GT(data->bones.size(), 10u) << "not the placeholder";

    std::vector<std::string> fighting = kFighting;
    const std::vector<std::string> skills = SkillAnimations(c.idHero);
    EXPECT_EQ(skills.size(), 7u);
    // Every skill animation counts as a fighting move, so 6 + 7 = 13 names need the two hit
    // events, while 13 + 7 = 20 names need only exist.
    fighting.insert(fighting.end(), skills.begin(), skills.end());
    std::vector<std::string> all = kMoves;
    all.insert(all.end(), skills.begin(), skills.end());
    for (const std::string& name : all) EXPECT_NE(data->findAnimation(name), nullptr) << name;

    for (const std::string& name : fighting) {
        const Animation* a = data->findAnimation(name);
        // The loop above has already reported a missing animation; this only avoids reading
        // through the null pointer.
        if (!a) continue;
        // Asserted rather than expected because the next lines index both events. Their times must
        // satisfy 0 < start < end < duration: 0.2 and 0.4 in a move of 0.6 s would pass.
        ASSERT_EQ(a->events.size(), 2u) << name;
        EXPECT_EQ(a->events[0].name, "start_attack") << name;
        EXPECT_EQ(a->events[1].name, "end_attack") << name;
        EXPECT_GT(a->events[0].time, 0.f) << name << ": the blow lands after the swing starts";
        EXPECT_LT(a->events[0].time, a->events[1].time) << name;
        EXPECT_LT(a->events[1].time, a->duration) << name << ": the hit box closes before the move ends";
    }
}

TEST_P(HeroSkeletons, StandOnTheOriginAtTheBattlesHeightFacingRight) {
    const SkinCase& c = GetParam();
    const auto data = engine::SkeletonDataCache::get(c.skeleton);
    const Extent e = SetupExtent(data);
    EXPECT_NEAR(e.minY, 0.f, 0.08f) << "feet at the origin";
    EXPECT_GT(e.maxY, 1.9f);
    EXPECT_LT(e.maxY, 2.8f) << "about the height of the battle's heroes";

    engine::Skeleton skeleton(data);
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    const engine::Bone* weapon = skeleton.findBone(c.weapon);
    ASSERT_NE(weapon, nullptr);
    // Positive x is the side a hero faces when turned right, so a mirrored skeleton would give a
    // negative value and fail.
    EXPECT_GT(weapon->worldPosition().x, 0.15f) << "the weapon is held ahead";
}

// The skeleton's name becomes the test's suffix, so names in the table must be unique and made of
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Skins, HeroSkeletons, ::testing::ValuesIn(kSkins),
                         [](const ::testing::TestParamInfo<SkinCase>& p) { return std::string(p.param.skeleton); });

// The colours of a skeleton's drawn bones.
std::set<std::string> Palette(const SkeletonData& data) {
    std::set<std::string> colours;
    for (const engine::BoneData& bone : data.bones) {
        if (!bone.color) continue;
        const engine::Color c = *bone.color;
        // Each channel is scaled to 0 to 255 and cut to a whole number, so a red of 0.5 becomes
        // 127. Alpha is left out, and as the result is a set, neither the order of bones nor
        // repeated colours matter.
        colours.insert(std::to_string(static_cast<int>(c.r * 255.f)) + "," + std::to_string(static_cast<int>(c.g * 255.f)) +
                       "," + std::to_string(static_cast<int>(c.b * 255.f)));
    }
    return colours;
}

TEST(HeroSkeletons, EverySkinHasItsOwnColours) {
    std::vector<std::set<std::string>> palettes;
    for (const SkinCase& c : kSkins) palettes.push_back(Palette(*engine::SkeletonDataCache::get(c.skeleton)));
    // Compares each pair once, 36 for nine skins. Two skins may share colours; their sets only
    // have to differ somewhere.
    for (std::size_t i = 0; i < palettes.size(); ++i)
        for (std::size_t j = i + 1; j < palettes.size(); ++j)
            EXPECT_NE(palettes[i], palettes[j]) << kSkins[i].skeleton << " and " << kSkins[j].skeleton;
}

// The looks of the skill and potion effects: each loads cleanly with its animation, and the
// skill effects have the colours of every close-combat skin.
TEST(EffectSkeletons, LoadWithTheirAnimationAndSkins) {
    const char* const kSkill[] = {"skill_giant_sword", "skill_sword_glow", "skill_impact", "skill_slash_wave",
                                  "skill_burst",       "skill_shockwave",  "skill_whirl",  "skill_aura",
                                  "skill_blades",      "skill_lightning",  "skill_quake"};
    const char* const kPotion[] = {"potion_hp", "potion_attack", "potion_defense"};
    const char* const kEffectSkins[] = {"paladin", "golden_paladin", "shadow_paladin",
                                  "guardian", "iron_guardian", "royal_guardian"};
    engine::SkeletonDataCache::clear();
    engine::LogCapture log;
    for (const char* name : kSkill) {
        const auto data = engine::SkeletonDataCache::get(name);
        EXPECT_GT(data->bones.size(), 1u) << name;
        EXPECT_NE(data->findAnimation("idle"), nullptr) << name;
        for (const char* skin : kEffectSkins) EXPECT_NE(data->findSkin(skin), nullptr) << name << " " << skin;
    }
    for (const char* name : kPotion) {
        const auto data = engine::SkeletonDataCache::get(name);
        EXPECT_GT(data->bones.size(), 1u) << name;
        EXPECT_NE(data->findAnimation("idle"), nullptr) << name;
    }
    // The capture began before both loops, so these counts cover the skill effects and the potions
    // together.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    engine::SkeletonDataCache::clear();
}

} // namespace
