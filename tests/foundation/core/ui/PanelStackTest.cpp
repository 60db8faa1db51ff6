/*
 * Runs PanelStack against small test panels and checks which are open, which wait and how often
 * each was set up. SetUp registers templates and the screen table, gives the stack a parent and
 * callbacks, and connects the close event to OnClosed(). The main test replays step strings
 * through run() and compares the stack's lists, the Init counts and the lobby's visibility with a
 * table; the others check the definitions in ScreenTable. Table and templates are reached through
 * static calls, so TearDown clears them.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/ui/AbsExtraScreenController.h"
#include "foundation/core/ui/PanelStack.h"
#include "foundation/core/ui/ScreenTable.h"
#include "support/FreshWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::FreshWorld;

// A panel that counts its set-ups and shows.
class CountingPanel final : public AbsExtraScreenController {
public:
    int initFirsts = 0;
    int inits = 0;
    void InitFirst() override {
        AbsExtraScreenController::InitFirst();
        ++initFirsts;
    }
    void Init() override {
        AbsExtraScreenController::Init();
        ++inits;
    }
};

// One whose set-up ends with its first show, as most screens' do.
class SelfShowingPanel final : public AbsExtraScreenController {
public:
    int inits = 0;
    // Init() already runs inside the set-up, so a stack that called Init() again for the first
    // opening would count 2; the table expects 7:1.
    void InitFirst() override {
        AbsExtraScreenController::InitFirst();
        Init();
    }
    void Init() override {
        AbsExtraScreenController::Init();
        ++inits;
    }
};

// Panels 1 to 4 hide the lobby except 3; 5 is declared without a template; 6 is not declared;
// 7 shows itself at its set-up.
class PanelStackTest : public ::testing::Test {
protected:
    std::optional<FreshWorld> world;
    PanelStack stack;
    bool mainVisible = true;
    int closes = 0;

    void SetUp() override {
        world.emplace();
        for (int i = 1; i <= 4; ++i) {
            engine::Templates::add("Test/Panel" + std::to_string(i), [](engine::Object& root) {
                root.addComponent<CountingPanel>();
            });
        }
        engine::Templates::add("Test/Panel7", [](engine::Object& root) { root.addComponent<SelfShowingPanel>(); });
        ScreenTable::Clear();
        // Index, template path and name. The two extra flags on panel 3 arrive in the panel as
        // isPopUp true and isHideUnderPanel false.
        ScreenTable::Add({{7, "Test/Panel7", "SEVEN"},
                          {1, "Test/Panel1", "ONE"},
                          {2, "Test/Panel2", "TWO"},
                          {3, "Test/Panel3", "THREE", true, false},
                          {4, "Test/Panel4", "FOUR"},
                          {5, "Test/Missing", "FIVE"}});
        engine::Object& parent = engine::ui::createCanvas("Extra").object();
        stack.Init(parent, {[this](bool visible) { mainVisible = visible; }, [this] { ++closes; }});
        // The stack is told of closings through this event; step "c" itself only hides the panel.
        EventGlobalManager::Instance().delegateExtraScreenClose.add(this, [this] { stack.OnClosed(); });
    }
    // The world goes before the table and the templates, so its panels are not left running while
    // their definitions are cleared.
    void TearDown() override {
        world.reset();
        ScreenTable::Clear();
        engine::Templates::clear();
    }

    // Null for a panel not made yet, and also for 7, which has another type.
    CountingPanel* panel(int index) const { return dynamic_cast<CountingPanel*>(stack.Panel(index)); }
    static std::string join(const std::vector<int>& v) {
        std::ostringstream out;
        for (std::size_t i = 0; i < v.size(); ++i) out << (i ? "," : "") << v[i];
        return out.str();
    }
    // "r1" normal request, "h1" high priority, "p1" parallel, "c1" panel 1 hides itself,
    // "o1" opens now, "x" the parent hides (the scene going).
    void run(const std::string& step) {
        const int index = step.size() > 1 ? std::stoi(step.substr(1)) : 0;
        switch (step[0]) {
        case 'r': stack.Request(index, false, false); break;
        case 'h': stack.Request(index, true, false); break;
        case 'p': stack.Request(index, false, true); break;
        case 'c':
            if (AbsController* p = stack.Panel(index)) p->SetActivePanel(false);
            break;
        // Turns off the parent and not the panel, which becomes inactive in the hierarchy without
        // having closed itself. A panel must be open, since Top() is dereferenced.
        case 'x': stack.Top()->object().parent()->setActive(false); break;
        }
    }
    // Gives text such as "1:2 2:1", panel and Init count, leaving out panels that were not made.
    // Panel 7 is read apart because of its type.
    std::string inits() const {
        std::string out;
        for (int i = 1; i <= 4; ++i) {
            if (CountingPanel* p = panel(i)) out += (out.empty() ? "" : " ") + std::to_string(i) + ":" + std::to_string(p->inits);
        }
        if (auto* p = dynamic_cast<SelfShowingPanel*>(stack.Panel(7))) out += (out.empty() ? "" : " ") + std::string("7:") + std::to_string(p->inits);
        return out;
    }
};

struct StackCase {
    const char* name;
    std::vector<std::string> steps;
    const char* open;   // top first
    const char* high;   // waiting, first out first
    const char* normal;
    const char* inits;  // Init calls per made panel
    bool mainVisible;
};

TEST_F(PanelStackTest, RequestsAndClosesGiveTheStackQueuesAndShows) {
    // In the high priority case 1 opens, 2 waits in the normal queue and 4 in the high one;
    // closing 1 opens 4, while 2 still waits and has no count because it was not made. In the case
    // ending in p1 the stack goes 1, then 2,1, then 4,2,1, and asking for 1 again gives 1,4,2 with
    // a second Init.
    const StackCase cases[] = {
        {"an open request opens at once", {"r1"}, "1", "", "", "1:1", false},
        {"a second waits behind the open one", {"r1", "r2"}, "1", "", "2", "1:1", false},
        {"it opens when that one closes", {"r1", "r2", "c1"}, "2", "", "", "1:1 2:1", false},
        {"high priority goes first", {"r1", "r2", "h4", "c1"}, "4", "", "2", "1:1 4:1", false},
        {"a parallel one opens on top; closing it shows the one under without an Init",
         {"r1", "p2", "c2"}, "1", "", "", "1:1 2:1", false},
        {"the panel on top asked again is refreshed, parallel or not", {"r1", "r1", "p1"}, "1", "", "", "1:3", false},
        {"an open panel under others moves to the top once", {"r1", "p2", "p4", "p1"}, "1,4,2", "", "", "1:2 2:1 4:1", false},
        {"a request waiting in the normal queue is dropped", {"r1", "r2", "r2"}, "1", "", "2", "1:1", false},
        {"one waiting in the high queue is queued again", {"r1", "h2", "h2"}, "1", "2,2", "", "1:1", false},
        {"a panel that does not hide the lobby shows it", {"r1", "p3"}, "3,1", "", "", "1:1 3:1", true},
        {"the lobby shows again when the last panel closes", {"r1", "c1"}, "", "", "", "1:1", true},
        {"a close of a panel under the top removes that one and opens nothing",
         {"r1", "p2", "r4", "c1"}, "2", "", "4", "1:1 2:1", false},
        {"closing the top then opens the waiting one", {"r1", "p2", "r4", "c1", "c2"}, "4", "", "", "1:1 2:1 4:1", false},
        {"a closed panel opens again from its stored object", {"r1", "c1", "r1"}, "1", "", "", "1:2", false},
        {"the scene going closes nothing and opens nothing", {"r1", "r2", "x"}, "1", "", "2", "1:1", false},
        {"a panel without a template is ignored", {"r5", "r6"}, "", "", "", "", true},
        {"a set-up that shows the panel shows it once", {"r7"}, "7", "", "", "7:1", false},
        {"and each later opening once", {"r7", "c7", "r7"}, "7", "", "", "7:2", false},
        {"a close with nothing open does nothing", {"r1", "c1", "c1"}, "", "", "", "1:1", true},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from nothing: the old world goes first, the stack is replaced, and
        // SetUp builds and connects everything again. mainVisible returns to true because cases
        // that open nothing expect that.
        TearDown();
        stack = PanelStack();
        mainVisible = true;
        SetUp();
        for (const std::string& step : c.steps) run(step);
        EXPECT_EQ(join(stack.OpenIndices()), c.open);
        EXPECT_EQ(join(stack.WaitingHigh()), c.high);
        EXPECT_EQ(join(stack.WaitingNormal()), c.normal);
        EXPECT_EQ(inits(), c.inits);
        EXPECT_EQ(mainVisible, c.mainVisible);
        for (int i = 1; i <= 4; ++i) {
            if (CountingPanel* p = panel(i)) {
                // Reopening reuses the stored object: after r1, c1, r1 panel 1 has had two Inits
                // but one InitFirst.
                EXPECT_EQ(p->initFirsts, 1) << i;
                EXPECT_EQ(p->indexExtraUI, i);
            }
        }
    }
}

TEST_F(PanelStackTest, ThePanelTakesItsLookFromItsDefinition) {
    // Nothing is open, so a normal request opens at once and Top() is panel 3.
    stack.Request(3, false, false);
    const auto* three = dynamic_cast<const AbsExtraScreenController*>(stack.Top());
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->NameController, "THREE");
    EXPECT_TRUE(three->isPopUp);
    EXPECT_FALSE(three->isHideUnderPanel);
}

TEST_F(PanelStackTest, TheTableNamesEveryScreenWithoutATemplate) {
    // Only 5 names a path without a template; 6 is not in the table and so is not reported.
    const auto missing = ScreenTable::Check();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]->index, 5);
}

// Every new runtime registers the game again: the same table again says nothing, a different
// definition of an index is named.
TEST_F(PanelStackTest, TheSameTableAgainIsSilentAndAChangedLineIsNamed) {
    // Created after SetUp, so the first registration is not captured.
    engine::LogCapture log;
    ScreenTable::Add({{1, "Test/Panel1", "ONE"}, {2, "Test/Panel2", "TWO"}});
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    // Same index, other path: a warning is logged and the later definition replaces the earlier
    // one, as Find(2) shows.
    ScreenTable::Add({{2, "Test/Panel4", "TWO"}});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "panel 2 declared again"));
    EXPECT_EQ(ScreenTable::Find(2)->templatePath, "Test/Panel4");
}

} // namespace
