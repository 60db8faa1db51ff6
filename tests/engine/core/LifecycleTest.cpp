/*
 * Records the callbacks that components receive into a journal and compares it with the exact
 * order expected. Awake and enable come at once when an active object gets a component, start
 * waits for the next frame, and destruction is put off to the frame's end. Later tests change the
 * world from inside callbacks or build hierarchies from templates, where waking waits until the
 * builder has returned. Each test creates its runtime before its objects.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

using engine::Object;
using engine::Ref;
using engine::Runtime;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

namespace {

// Drops per-frame noise so that sequences read as the lifecycle.
Journal without(const Journal& j, std::initializer_list<const char*> hooks) {
    Journal out;
    for (const auto& line : j) {
        bool skip = false;
        // Hooks are matched as endings, so ".late" drops that line for recorders of whatever name.
        for (const char* h : hooks) skip = skip || line.ends_with(h);
        if (!skip) out.push_back(line);
    }
    return out;
}

struct LifecycleCase {
    const char* name;
    // Runs after the object and its recorder exist, so each expected list begins with their awake
    // and enable.
    std::function<void(Object&, Runtime&)> act;
    Journal expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }


class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, Sequence) {
    // Declared before the runtime and therefore destroyed after it, so entries written while the
    // runtime is torn down still have a journal to go to.
    Journal journal;
    Runtime runtime;
    Object& o = Object::create("o");
    o.addComponent<Recorder>(journal, "a");
    GetParam().act(o, runtime);
    EXPECT_EQ(without(journal, {".late"}), GetParam().expected);
}

// Frames of 0.01 s are shorter than the 0.02 s fixed step and bring no ".fixed" entry; a frame of
// 0.02 s brings exactly one, after start and before update.
const LifecycleCase kLifecycleCases[] = {
    {"CreationIsSynchronous", [](Object&, Runtime&) {}, {"a.awake", "a.enable"}},
    {"StartBeforeFirstUpdate",
     [](Object&, Runtime& rt) { rt.stepFrame(0.01); },
     {"a.awake", "a.enable", "a.start", "a.update"}},
    {"FixedStepBeforeUpdate",
     [](Object&, Runtime& rt) { rt.stepFrame(0.02); },
     {"a.awake", "a.enable", "a.start", "a.fixed", "a.update"}},
    {"DeactivateAndReactivate",
     [](Object& o, Runtime& rt) {
         o.setActive(false);
         // Switching off and on repeats disable and enable but not awake, and start still comes
         // once, with the first frame.
         o.setActive(true);
         rt.stepFrame(0.01);
     },
     {"a.awake", "a.enable", "a.disable", "a.enable", "a.start", "a.update"}},
    {"DestroyIsDeferredToFrameEnd",
     [](Object& o, Runtime& rt) {
         Object::destroy(&o);
         // A second request for the same object adds nothing: one disable and one destroy follow,
         // and the extra frame below leaves no more entries.
         Object::destroy(&o);
         rt.stepFrame(0.01);
         rt.stepFrame(0.01);
     },
     // Marked for destruction, it gets no start or update, only its disable and destroy.
     {"a.awake", "a.enable", "a.disable", "a.destroy"}},
    {"DisabledComponentSkipsUpdates",
     [](Object& o, Runtime& rt) {
         o.getComponent<Recorder>()->setEnabled(false);
         // Long enough for a fixed step, yet nothing is logged: a disabled component gets no
         // start, fixed step or update. Its start waits until it is enabled again.
         rt.stepFrame(0.02);
         o.getComponent<Recorder>()->setEnabled(true);
         rt.stepFrame(0.01);
     },
     {"a.awake", "a.enable", "a.disable", "a.enable", "a.start", "a.update"}},
    {"PauseAndResume",
     [](Object&, Runtime& rt) {
         rt.setApplicationPaused(true);
         // Repeating the current state is not reported, so there is one pause entry.
         rt.setApplicationPaused(true);
         rt.setApplicationPaused(false);
     },
     {"a.awake", "a.enable", "a.pause", "a.resume"}},
};

// The name function turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Core, LifecycleOrder, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    Journal journal;
    Runtime runtime;
    Object& o = Object::create("o");
    // Has to come before the component is added, since a component added to an active object wakes
    // at once.
    o.setActive(false);
    o.addComponent<Recorder>(journal, "a");
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    EXPECT_EQ(journal, (Journal{"a.awake", "a.enable"}));
}

TEST(Lifecycle, ParentDeactivationDisablesChildrenAndChildKeepsItsOwnFlag) {
    Journal journal;
    Runtime runtime;
    Object& parent = Object::create("p");
    Object& child = Object::create("c", &parent);
    parent.addComponent<Recorder>(journal, "p");
    child.addComponent<Recorder>(journal, "c");
    // Drops the awake and enable entries from setup, leaving what the parent's change causes.
    journal.clear();
    parent.setActive(false);
    // The child's own flag is left alone and only its effective state changes, which is how it
    // comes back with the parent without being told.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"p.disable", "c.disable", "p.enable", "c.enable"}));
}

TEST(Lifecycle, DestroyRunsChildrenFirst) {
    Journal journal;
    Runtime runtime;
    Object& parent = Object::create("p");
    Object& child = Object::create("c", &parent);
    parent.addComponent<Recorder>(journal, "p");
    child.addComponent<Recorder>(journal, "c");
    journal.clear();
    Object::destroy(&parent);
    // A frame of no length is enough to carry out the deferred destruction.
    runtime.stepFrame(0.0);
    EXPECT_EQ(without(journal, {".start", ".update", ".late"}),
              (Journal{"p.disable", "c.disable", "c.destroy", "p.destroy"}));
}

TEST(Lifecycle, TemplateHierarchyWakesAfterTheBuilder) {
    Journal journal;
    Runtime runtime;
    bool sawSibling = false;
    engine::Templates::add("Test/Pair", [&](Object& root) {
        auto& first = root.addComponent<Recorder>(journal, "first");
        // Counts two recorders although this one is added first: awake runs after the builder has
        // added both. Waking on adding would see one.
        first.onAwake = [&] { sawSibling = root.getComponents<Recorder>().size() == 2; };
        root.addComponent<Recorder>(journal, "second");
        EXPECT_TRUE(journal.empty());
    });
    Object* o = engine::Templates::instantiate("Test/Pair");
    ASSERT_NE(o, nullptr);
    // The object is named after the last part of the template's path.
    EXPECT_EQ(o->name(), "Pair");
    EXPECT_TRUE(sawSibling);
    EXPECT_EQ(journal, (Journal{"first.awake", "first.enable", "second.awake", "second.enable"}));
    // The stored builder refers to this test's local variables, so it must not stay registered
    // after they are gone.
    engine::Templates::clear();
}

TEST(Lifecycle, UnknownTemplateIsAnErrorNotACrash) {
    Runtime runtime;
    engine::LogCapture log;
    EXPECT_EQ(engine::Templates::instantiate("Prefabs/Nope"), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Prefabs/Nope"));
}

// Changing the world from inside callbacks must neither crash nor run a new component's
// update before its start.
TEST(Lifecycle, ChangesInsideCallbacksAreSafe) {
    Journal journal;
    Runtime runtime;
    Object& host = Object::create("host");
    auto& rec = host.addComponent<Recorder>(journal, "host");
    Object* spawned = nullptr;
    rec.onUpdate = [&] {
        // Makes the changes below happen once, in the first update.
        if (spawned) return;
        spawned = &Object::create("spawned");
        spawned->addComponent<Recorder>(journal, "spawned");
        // The new component wakes at once but is never started or updated, because its object is
        // marked for destruction in the same callback.
        host.addComponent<Recorder>(journal, "added");
        Object::destroy(&host);
        // A marked object still answers to being switched off and on, hence the extra disable and
        // enable entries before the final ones.
        host.setActive(false);
        host.setActive(true);
    };
    runtime.stepFrame(0.005);
    runtime.stepFrame(0.005);
    Journal filtered = without(journal, {".late"});
    // The spawned object wakes inside the callback, but its start and update come last, in the
    // second frame, after the host has been destroyed at the end of the first.
    Journal expected{"host.awake", "host.enable", "host.start", "host.update", "spawned.awake", "spawned.enable",
                     "added.awake", "added.enable", "host.disable", "added.disable", "host.enable", "added.enable",
                     "host.disable", "added.disable", "host.destroy", "added.destroy", "spawned.start",
                     "spawned.update"};
    EXPECT_EQ(filtered, expected);
}

TEST(Lifecycle, DestroyInsideOnDestroyIsProcessedTheSameFrame) {
    Journal journal;
    Runtime runtime;
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    engine::Ref<Object> bRef(b);
    // The second object is marked while the first is being destroyed, so destruction must go on
    // until no marked object is left; one pass over a fixed list would leave it for the next
    // frame.
    a.addComponent<Recorder>(journal, "a").onDestroyHook = [&] { Object::destroy(bRef.get()); };
    b.addComponent<Recorder>(journal, "b");
    Object::destroy(&a);
    runtime.stepFrame(0.0);
    // A Ref turns false once its object is destroyed, where a plain reference would dangle.
    EXPECT_FALSE(bRef);
}

TEST(Lifecycle, RemovingAComponentKeepsTheObject) {
    Journal journal;
    Runtime runtime;
    Object& o = Object::create("o");
    auto& rec = o.addComponent<Recorder>(journal, "a");
    engine::Ref<Recorder> ref(rec);
    // Given a component instead of an object, destroy removes just that component, again at the
    // frame's end.
    Object::destroy(&rec);
    runtime.stepFrame(0.0);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(without(journal, {".start", ".update", ".late"}),
              (Journal{"a.awake", "a.enable", "a.disable", "a.destroy"}));
}

} // namespace

namespace {

// An awake that builds objects under a part of the hierarchy not woken yet must find them
// woken with the rest.
TEST(Lifecycle, ObjectsMadeDuringAWakeUnderALaterChildWakeToo) {
    Journal journal;
    Runtime runtime;
    Ref<Object> made;
    engine::Templates::add("Test/Builder", [&](Object& root) {
        Object& slot = Object::create("slot", &root);
        // The slot is captured as a Ref held by value because this awake runs after the builder
        // has returned, when the builder's local names no longer exist.
        root.addComponent<Recorder>(journal, "root").onAwake = [&, slotRef = Ref<Object>(slot)] {
            Object& late = Object::create("late", slotRef.get());
            late.addComponent<Recorder>(journal, "late");
            made = Ref<Object>(late);
        };
    });
    ASSERT_NE(engine::Templates::instantiate("Test/Builder"), nullptr);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->activeInHierarchy());
    // The late object is created during root's awake, yet its own awake comes after root's enable:
    // its parent slot was not woken yet, so it waits its turn and wakes exactly once.
    EXPECT_EQ(journal, (Journal{"root.awake", "root.enable", "late.awake", "late.enable"}));
    engine::Templates::clear();
}

} // namespace
