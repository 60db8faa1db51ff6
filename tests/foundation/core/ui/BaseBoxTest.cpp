/*
 * Shows, closes and destroys boxes and checks the stack that BaseBox keeps of the open ones. SetUp
 * gives each test its own world, box() adds a hidden box to it, and Show() puts that box on the
 * stack. The tests then read open(), which lists the stack with its active flags, and the journal
 * of OnCloseBox calls. A destroyed box is followed by world->step() before the stack is read.
 */
#include "support/FreshWorld.h"

#include "engine/core/Object.h"
#include "foundation/core/ui/BaseBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::FreshWorld;

class PlainBox final : public BaseBox {};

class BoxStack : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    std::optional<FreshWorld> world;

    void SetUp() override { world.emplace(); }

    PlainBox& box(const char* name) {
        engine::Object& object = engine::Object::create(name);
        // Starts hidden, so a "+" in open() comes from the stack showing the box and not from its
        // creation.
        object.setActive(false);
        PlainBox& b = object.addComponent<PlainBox>();
        b.OnCloseBox = [this, name] { journal.push_back(std::string("close ") + name); };
        return b;
    }
    // Bottom box first, + for active and - for hidden, so B shown over A reads "A-B+".
    static std::string open() {
        std::string out;
        for (BaseBox* b : BaseBox::OpenBoxes()) out += b->object().name() + (b->object().activeSelf() ? "+" : "-");
        return out;
    }
};

TEST_F(BoxStack, OpeningCoversTheBoxBeneathAndClosingShowsItAgain) {
    PlainBox& a = box("A");
    PlainBox& b = box("B");
    a.Show();
    EXPECT_EQ(open(), "A+");
    b.Show();
    EXPECT_EQ(open(), "A-B+");
    EXPECT_EQ(journal, std::vector<std::string>{"close A"}) << "covering hides the box beneath";
    EXPECT_EQ(BaseBox::currentBaseBox(), &b);

    EXPECT_TRUE(a.CloseCurrentBox());
    EXPECT_EQ(open(), "A+");
    EXPECT_TRUE(a.CloseCurrentBox());
    EXPECT_EQ(open(), "");
    EXPECT_FALSE(a.CloseCurrentBox()) << "no box open";
    EXPECT_EQ(journal, (std::vector<std::string>{"close A", "close B", "close A"}));
}

TEST_F(BoxStack, BoxesThatAreGoneCountAsAbsent) {
    PlainBox& a = box("A");
    PlainBox& b = box("B");
    a.Show();
    b.Show();
    engine::Object::destroy(&a.object());
    world->step();
    EXPECT_TRUE(b.CloseCurrentBox());
    EXPECT_EQ(open(), "");
    EXPECT_EQ(BaseBox::currentBaseBox(), nullptr);

    PlainBox& c = box("C");
    c.Show();
    engine::Object::destroy(&c.object());
    world->step();
    EXPECT_EQ(BaseBox::currentBaseBox(), nullptr);
    EXPECT_FALSE(b.CloseCurrentBox());
}

TEST_F(BoxStack, DestroyingABoxTakesOnlyItselfOff) {
    PlainBox& a = box("A");
    PlainBox& b = box("B");
    a.Show();
    b.Show();
    a.DestroyBox();
    world->step();
    EXPECT_EQ(open(), "B+");
    // A was closed once when B covered it and once more by DestroyBox(), though it was already
    // hidden; B has no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"close A", "close A"}));
}

TEST_F(BoxStack, ABoxShownAgainWithoutClosingHasOneEntry) {
    PlainBox& a = box("A");
    a.Show();
    // Hiding the object directly bypasses CloseCurrentBox(), so the second Show() must not add A a
    // second time.
    a.object().setActive(false);
    a.Show();
    EXPECT_EQ(open(), "A+");
    EXPECT_TRUE(a.CloseCurrentBox());
    EXPECT_EQ(open(), "");
}

} // namespace
