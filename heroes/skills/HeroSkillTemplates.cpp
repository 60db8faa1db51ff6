/*
 * Builds the skill effects of two heroes as object templates and ties them to the heroes'
 * animations. The Effects table pairs each path with a function that fills a new object with
 * looks, hit boxes, sounds, shakes or a timed release. RegisterHeroSkills adds these templates and
 * extends the hero templates, so that a hero whose id has a frame table receives a
 * PlayEffectByFrame filled from it. The tables and the effects that name other effects are joined
 * by path strings alone, so a path has to be changed everywhere together.
 */
#include "heroes/skills/HeroSkillTemplates.h"

#include "battle/world/ShakeCamObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/effects/AutoDestroy.h"
#include "foundation/core/effects/PlayEffectByFrame.h"
#include "heroes/hero/InterfaceHeroController.h"
#include "heroes/skills/GiantSwordSkill.h"
#include "heroes/skills/HeroMoveSkills.h"
#include "heroes/skills/SkillColliderTemp.h"
#include "heroes/skills/SkillLook.h"
#include "heroes/skills/SkillSoundControllers.h"
#include "heroes/skills/SwordRainControllers.h"
#include "heroes/templates/HeroTemplates.h"

#include <cmath>
#include <functional>

namespace {

using engine::Object;
using engine::Vec2;

constexpr int kEffectOrder = 20; // effects draw over the heroes and enemies
constexpr float kGround = -1.22f; // where the fighters stand

// One template: its path and the function that fills an object built from it. A std::function can
// hold both the plain lambdas and those that carry captured settings.
struct EffectDef {
    std::string path;
    std::function<void(Object&)> build;
};

// The look goes on a child so that it can be offset from the root. The returned animation also
// gives access to that child through object(), which BuildGiantSwordBody uses to switch its
// effects on and off.
engine::SkeletonAnimation& AddLook(Object& root, const std::string& skeleton, Vec2 at, bool loop = true,
                                   const char* name = "Look") {
    Object& child = Object::create(name, &root);
    child.transform().setLocalPosition({at.x, at.y, 0.f});
    auto& look = child.addComponent<engine::SkeletonAnimation>(skeleton, "idle", loop);
    look.sortingOrder = kEffectOrder;
    auto& dress = child.addComponent<SkillLook>();
    dress.look = &look;
    dress.loop = loop;
    return look;
}

// On a child placed at the box's centre, so that the box turns with a mirrored effect.
void AddBox(Object& root, const SkillBoxDef& def) {
    Object& child = Object::create("SkillBox", &root);
    child.transform().setLocalPosition({def.at.x, def.at.y, 0.f});
    auto& box = child.addComponent<engine::BoxCollider2D>(def.size, Vec2{});
    box.setTrigger(true);
    auto& hit = child.addComponent<SkillColliderTemp>();
    hit.idSkill = def.idSkill;
    hit.type = def.type;
    // Skill ids run on from hero to hero, seven each, and are folded back to a slot: ids 1 and 8
    // both give SKILL_1, and 14 gives SKILL_1 + 6. This needs ids from 1 up and the seven slots in
    // consecutive enum values; an id of 0 would land just before SKILL_1.
    hit.typeAttackHero = static_cast<TypeAttackHero>(static_cast<int>(TypeAttackHero::SKILL_1) + (def.idSkill - 1) % 7);
    hit.typeSoundFx = def.sound;
    hit.coll = &box;
}

void AddRelease(Object& root, float timeOut) { root.addComponent<AutoDestroy>().timeOut = timeOut; }

void AddLoopSound(Object& root, const std::string& clip) {
    auto& audio = root.addComponent<engine::AudioSource>();
    audio.setClip(clip);
    audio.setLoop(true);
}

void AddShake(Object& root, float duration, float strength, float delay = 0.f) {
    auto& shake = root.addComponent<ShakeCamObject>();
    shake.duration = duration;
    shake.strength = {strength, strength};
    shake.delay = delay;
}

// A plain strike: a look and one instant box, gone after `life` seconds.
std::function<void(Object&)> Strike(std::string look, Vec2 lookAt, SkillBoxDef box, float life) {
    // Everything is captured by value because the function is kept in the static table and runs
    // long after these parameters are gone.
    return [=](Object& root) {
        AddLook(root, look, lookAt, false);
        AddBox(root, box);
        AddRelease(root, life);
    };
}

std::function<void(Object&)> GiantSword(int idSkill) {
    return [idSkill](Object& root) {
        BuildGiantSwordBody(root);
        // The centre is half the height up, so the box spans 0 to 3.2 from the root along the
        // sword. No AutoDestroy is added, as GiantSwordSkill releases the object by its own clock.
        AddBox(root, {idSkill, SKILL_TYPE::INSTANT, {0.9f, 3.2f}, {0.f, 1.6f}});
    };
}

// Timed must have an idSkill field. No AutoDestroy is added, so the object's end is left to Timed;
// the look is centred on the box.
template <typename Timed>
std::function<void(Object&)> Lasting(int idSkill, std::string clip, std::string look, SkillBoxDef box) {
    return [=](Object& root) {
        AddLoopSound(root, clip);
        root.addComponent<Timed>().idSkill = idSkill;
        AddLook(root, look, box.at);
        AddBox(root, box);
    };
}

std::function<void(Object&)> Lunge(float distance, std::string look, SkillBoxDef box) {
    return [=](Object& root) {
        root.addComponent<Char2_Skill4_Controller>().distance = distance;
        AddLook(root, look, box.at);
        AddBox(root, box);
        // This outlasts the lunge at its default timing, 0.05 seconds of delay plus 0.3 of
        // movement, so the look is still there when the hero stops. A longer lunge needs a longer
        // life here.
        AddRelease(root, 0.6f);
    };
}

const std::vector<EffectDef>& Effects() {
    using T = SKILL_TYPE;
    // Built once, at the first call. The first entry also serves RegisterHeroSkills as the sign
    // that the whole set is registered.
    static const std::vector<EffectDef> effects = {
        // The paladin (skills 1 to 7).
        {"Prefabs/Skill/Paladin/HolySlash",
         [](Object& root) {
             root.addComponent<HeroPaladin_Skill1_Sword>();
             AddLook(root, "skill_slash_wave", {0.5f, 1.1f});
             AddBox(root, {1, T::INSTANT, {1.2f, 2.2f}, {0.5f, 1.1f}, TYPE_SOUND::HERO_1_SKILL_1_1});
         }},
        {"Prefabs/Skill/Paladin/ShieldBash",
         Strike("skill_burst", {1.1f, 1.f}, {2, T::INSTANT, {1.9f, 2.2f}, {1.f, 1.1f}, TYPE_SOUND::HERO_1_SKILL_2_2}, 0.35f)},
        {"Prefabs/Skill/Paladin/Whirlwind",
         [](Object& root) {
             AddLoopSound(root, "skill_whirl_loop");
             root.addComponent<Skill3Controller>().idSkill = 3;
             AddLook(root, "skill_whirl", {0.f, 1.1f});
             AddBox(root, {3, T::LASTING, {3.f, 2.4f}, {0.f, 1.1f}});
         }},
        {"Prefabs/Skill/Paladin/GiantSword4", GiantSword(4)},
        {"Prefabs/Skill/Paladin/Judgement",
         [](Object& root) {
             // This object has no hit box of its own; the damage comes from the sword it names,
             // whose box carries skill id 4.
             auto& one = root.addComponent<Skill6Controller>();
             one.swordPrefab = "Prefabs/Skill/Paladin/GiantSword4";
             one.offSetX = 2.6f;
             AddRelease(root, 0.2f);
         }},
        {"Prefabs/Skill/Paladin/RadiantCharge", Lunge(4.f, "skill_aura", {5, T::INSTANT, {2.6f, 2.4f}, {0.f, 1.1f}})},
        {"Prefabs/Skill/Paladin/BladeDance",
         Lasting<Skill5Controller>(6, "skill_blades_loop", "skill_blades", {6, T::LASTING, {3.4f, 2.4f}, {0.f, 1.1f}})},
        {"Prefabs/Skill/Paladin/GiantSword7", GiantSword(7)},
        {"Prefabs/Skill/Paladin/SwordRain",
         [](Object& root) {
             auto& rain = root.addComponent<Skill4Controller>();
             rain.swordPrefab = "Prefabs/Skill/Paladin/GiantSword7";
             // Long enough for the whole rain to start: numberWave x numberSword x delaySword.
             AddRelease(root, static_cast<float>(rain.numberWave * rain.numberSword) * rain.delaySword + 0.5f);
         }},
        // The guardian (skills 8 to 14).
        {"Prefabs/Skill/Guardian/HammerStrike",
         Strike("skill_burst", {1.4f, 0.9f}, {8, T::INSTANT, {2.2f, 2.4f}, {1.3f, 1.1f}}, 0.35f)},
        {"Prefabs/Skill/Guardian/GroundSlam",
         [](Object& root) {
             // Strike only returns a builder; the call with root at the end runs it at once, and
             // the shake then joins the same object.
             Strike("skill_shockwave", {1.f, 0.f}, {9, T::INSTANT, {4.6f, 1.4f}, {1.f, 0.7f}, TYPE_SOUND::HERO_2_SKILL_2},
                    0.5f)(root);
             AddShake(root, 0.3f, 0.5f);
         }},
        {"Prefabs/Skill/Guardian/SpinningHammer",
         Lasting<Char2_Skill6_Controller>(10, "skill_spin_loop", "skill_whirl", {10, T::LASTING, {3.4f, 2.6f}, {0.f, 1.2f}})},
        {"Prefabs/Skill/Guardian/Thunder",
         [](Object& root) {
             // A height of 6 centred 3 up makes the box stand on the root, so the bolt has to be
             // placed at ground level to reach the fighters' feet.
             Strike("skill_lightning", {0.f, 0.f}, {11, T::INSTANT, {1.2f, 6.f}, {0.f, 3.f}, TYPE_SOUND::HERO_1_SKILL_6},
                    0.5f)(root);
             AddShake(root, 0.2f, 0.3f);
         }},
        {"Prefabs/Skill/Guardian/ThunderBlow",
         [](Object& root) {
             auto& row = root.addComponent<Char2_Skill7_Controller>();
             row.thunderPrefab = "Prefabs/Skill/Guardian/Thunder";
             row.startPosY = kGround;
             // The life grows with the row, as for the sword rain: 2 waves of 5 strikes at 0.1
             // seconds apart would give 1 second plus the spare half.
             AddRelease(root, static_cast<float>(row.numberWave * row.numberSword) * row.delayThunder + 0.5f);
         }},
        {"Prefabs/Skill/Guardian/ShieldCharge", Lunge(3.5f, "skill_aura", {12, T::INSTANT, {2.8f, 2.6f}, {0.f, 1.2f}})},
        {"Prefabs/Skill/Guardian/Earthquake",
         [](Object& root) {
             // The box is off centre: 7 wide around 1.5, it reaches from 2 units behind the root
             // to 5 ahead before any mirroring.
             Lasting<Char2_Skill6_Controller>(13, "skill_quake_loop", "skill_quake",
                                              {13, T::LASTING, {7.f, 1.2f}, {1.5f, 0.6f}})(root);
             AddShake(root, 0.4f, 0.35f);
         }},
        {"Prefabs/Skill/Guardian/TitansFall",
         [](Object& root) {
             Strike("skill_shockwave", {1.f, 0.f}, {14, T::INSTANT, {5.4f, 2.2f}, {1.f, 1.1f}, TYPE_SOUND::HERO_2_SKILL_4},
                    0.6f)(root);
             AddShake(root, 0.5f, 1.f);
         }},
    };
    return effects;
}

} // namespace

// Adds the sword without a hit box, which GiantSword adds for the hero skills with their own id.
void BuildGiantSwordBody(Object& root) {
    auto& sword = root.addComponent<GiantSwordSkill>();
    sword.sprite = &AddLook(root, "skill_giant_sword", {0.f, 0.f});
    Object& glow = AddLook(root, "skill_sword_glow", {0.f, 0.f}, true, "EffectStart").object();
    // Both effects start hidden, matching a sword that hangs still until Init. From then on
    // GiantSwordSkill shows the glow in flight and the impact from the strike.
    glow.setActive(false);
    sword.effectStart = &glow;
    Object& impact = AddLook(root, "skill_impact", {0.f, 0.f}, false, "EffectTouchGround").object();
    impact.setActive(false);
    sword.effectTouchGround = &impact;
}

// Links a hero's animation clips to effect paths. The flag makes the effect follow the hero, which
// the whirlwind and the two charges need because they move the hero while their boxes are out. A
// frame of 0 starts the effect with the clip, while a negative one makes AddHeroSkillFrames look
// for the clip's start_attack event.
const std::vector<HeroSkillFramesDef>& HeroSkillFrameTables() {
    static const std::vector<HeroSkillFramesDef> tables = {
        {1,
         {
             {"skill1", "Prefabs/Skill/Paladin/HolySlash"},
             {"skill2", "Prefabs/Skill/Paladin/ShieldBash"},
             {"skill3", "Prefabs/Skill/Paladin/Whirlwind", true, 0},
             {"skill4", "Prefabs/Skill/Paladin/Judgement"},
             {"skill5", "Prefabs/Skill/Paladin/RadiantCharge", true, 0},
             {"skill6", "Prefabs/Skill/Paladin/BladeDance", true, 0},
             {"skill7", "Prefabs/Skill/Paladin/SwordRain"},
         }},
        {2,
         {
             {"skill1", "Prefabs/Skill/Guardian/HammerStrike"},
             {"skill2", "Prefabs/Skill/Guardian/GroundSlam"},
             {"skill3", "Prefabs/Skill/Guardian/SpinningHammer", true, 0},
             {"skill4", "Prefabs/Skill/Guardian/ThunderBlow"},
             {"skill5", "Prefabs/Skill/Guardian/ShieldCharge", true, 0},
             {"skill6", "Prefabs/Skill/Guardian/Earthquake", false, 0},
             {"skill7", "Prefabs/Skill/Guardian/TitansFall"},
         }},
    };
    return tables;
}

// Lists the helper effects too, such as the giant swords and the thunder bolt, which the frame
// tables do not name because other effects refer to them.
std::vector<std::string> HeroSkillTemplatePaths() {
    std::vector<std::string> paths;
    for (const EffectDef& effect : Effects()) paths.push_back(effect.path);
    return paths;
}

void AddHeroSkillFrames(Object& hero, engine::SkeletonAnimation& skeleton, int idHero) {
    const HeroSkillFramesDef* table = nullptr;
    for (const HeroSkillFramesDef& t : HeroSkillFrameTables())
        if (t.idHero == idHero) table = &t;
    // A hero id without a table gets no effect player at all.
    if (!table) return;
    const auto data = engine::SkeletonDataCache::get(skeleton.skeletonDataName());
    auto& player = hero.addComponent<PlayEffectByFrame>();
    player.ani = &skeleton;
    for (const SkillFrameDef& def : table->frames) {
        int frame = def.frame;
        if (frame < 0) {
            const engine::Animation* clip = data ? data->findAnimation(def.clip) : nullptr;
            // The first start_attack in the clip's list is taken and later ones are ignored.
            // Missing skeleton data, a missing clip and a missing event all leave this null and so
            // lead to the warning and frame 0.
            const engine::Event* hit = nullptr;
            if (clip)
                for (const engine::Event& e : clip->events)
                    if (!hit && e.name == "start_attack") hit = &e;
            if (!hit) {
                engine::Log::warning("skill frames: '", skeleton.skeletonDataName(), "' has no start_attack in '", def.clip,
                                     "'; its effect starts with the animation");
            }
            // The event's seconds become the nearest frame: at 30 frames per second, 0.25 seconds
            // is 7.5 and gives 8. Rounding also keeps a product just under a whole number from
            // falling one frame early.
            frame = hit ? static_cast<int>(std::lround(hit->time * static_cast<float>(FrameEffectPlayer::FPS))) : 0;
        }
        FrameData fx;
        fx.Frame = frame;
        fx.FxObj = def.effect;
        fx.UsePool = true;
        fx.SetEffectIsChild = def.followHero;
        EffectData effect;
        effect.EffectName = def.effect;
        effect.clip = def.clip;
        effect.frames.push_back(std::move(fx));
        player.effects.push_back(std::move(effect));
    }
}

void RegisterHeroSkills() {
    // Registered together: the effects present means the heroes are extended already.
    if (engine::Templates::has(Effects().front().path)) return;
    // The effects are added before the heroes are extended, so every path the frame tables use is
    // registered by the time a hero is built with them.
    for (const EffectDef& effect : Effects()) engine::Templates::add(effect.path, effect.build);
    for (const HeroTemplateDef& def : HeroTemplateDefinitions()) {
        // The lambda runs later, whenever a hero is built, so it holds a copy of the id and not a
        // reference to the loop's definition.
        const int idHero = def.idHero;
        engine::Templates::extend(def.path, [idHero](Object& root) {
            // The skeleton comes from the hero's controller, which must already be on the root;
            // without either one the hero is left with no skill effects.
            InterfaceHeroController* look = root.getComponent<InterfaceHeroController>();
            if (engine::SkeletonAnimation* skeleton = look ? look->SkelAnimation() : nullptr)
                AddHeroSkillFrames(root, *skeleton, idHero);
        });
    }
}
