/*
 * Checks the sequencer that fires a list of shots one after another with a delay after each. The
 * shots are markers that append their number to a shared vector, so the tests compare firing order
 * and timing without any bullets. Each test builds its sequencer through make, starts it by hand
 * or lets it start by itself, and steps time forward.
 */
#include "BulletScene.h"

#include "battle/bullets/VlyBaseShot.h"
#include "battle/bullets/VlyShotCtrl.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using bullet_test::BulletScene;

// A shot that only notes when it is fired and which sequencer it then has.
class Marker final : public VlyBaseShot {
public:
    // Must be set before Shoot, which writes through it unchecked; make does this for each marker.
    std::vector<int>* order = nullptr;
    int mark = 0;
    VlyShotCtrl* ctrlSeen = nullptr;
    void Shoot() override {
        // Read at the moment of firing, so a test can tell whether the sequencer was already known
        // to the shot by then.
        ctrlSeen = shotCtrl();
        order->push_back(mark);
    }
};

class Sequencer : public BulletScene {
protected:
    // A sequencer that waits for StartShotRoutine, with one marker shot per delay.
    VlyShotCtrl& make(std::vector<float> delays, bool loop) {
        engine::Object& root = engine::Object::create("ctrl");
        VlyShotCtrl& ctrl = root.addComponent<VlyShotCtrl>();
        // Switched off before a frame runs, so that nothing fires until the test asks for it. A
        // test can still turn it on again before stepping time.
        ctrl.m_startOnAwake = false;
        ctrl.m_loop = loop;
        for (std::size_t i = 0; i < delays.size(); ++i) {
            engine::Object& child = engine::Object::create("shot" + std::to_string(i));
            // Markers sit below the sequencer, which lets a shot find it through its parents even
            // before it is fired.
            child.transform().setParent(&root.transform());
            Marker& m = child.addComponent<Marker>();
            m.order = &order;
            m.mark = static_cast<int>(i);
            ctrl.m_shotList.push_back({&m, delays[i]});
        }
        ctrl.m_shotRoutineFinishedCallbackEvents.add(&ctrl, [this] { ++finished; });
        return ctrl;
    }

    std::vector<int> order;
    int finished = 0;
};

TEST_F(Sequencer, FiresItsListInOrderWaitingEachEntrysDelayThenEnds) {
    VlyShotCtrl& ctrl = make({0.1f, 0.f, 0.2f}, false);
    ctrl.StartShotRoutine();
    // The first entry fires within StartShotRoutine, without waiting for a frame.
    EXPECT_EQ(order, (std::vector<int>{0}));
    EXPECT_TRUE(ctrl.shooting());
    seconds(0.1f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2})) << "an entry without delay is followed at once";
    // The last entry's delay is waited out too before the end is reported, so the sequence takes
    // 0.1 + 0 + 0.2 seconds in all.
    seconds(0.2f);
    EXPECT_FALSE(ctrl.shooting());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(Sequencer, LoopsBackToTheFirstEntry) {
    VlyShotCtrl& ctrl = make({0.1f, 0.1f}, true);
    ctrl.StartShotRoutine();
    seconds(0.3f);
    // With 0.1 between entries, shots fall at 0, 0.1, 0.2 and 0.3 seconds: two full rounds.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 0, 1}));
    ctrl.StopShotRoutine();
    seconds(0.3f);
    EXPECT_EQ(order.size(), 4u);
    EXPECT_FALSE(ctrl.shooting());
    EXPECT_EQ(finished, 0) << "a stopped sequence does not report an end";
}

TEST_F(Sequencer, AtRandomFiresEveryEntryOncePerRound) {
    VlyShotCtrl& ctrl = make({0.1f, 0.1f, 0.1f}, false);
    ctrl.m_atRandom = true;
    ctrl.StartShotRoutine();
    seconds(0.5f);
    // The order is open, so it is sorted before comparing. What counts is that no entry is skipped
    // or repeated; three delays of 0.1 fit well into the half second.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(finished, 1);
}

TEST_F(Sequencer, ShotsItFiresTakeItAsTheirSequencerAndFlyInItsPlane) {
    VlyShotCtrl& ctrl = make({0.1f}, false);
    ctrl.m_axisMove = VlyUtil::AXIS::X_AND_Z;
    auto* shot = static_cast<Marker*>(ctrl.m_shotList[0].m_shotObj.get());
    // The sequencer has not been started yet, so the plane can only come from the hierarchy.
    EXPECT_EQ(shot->moveAxis(), VlyUtil::AXIS::X_AND_Z) << "found above the shot";
    ctrl.StartShotRoutine();
    EXPECT_EQ(shot->ctrlSeen, &ctrl);
}

TEST_F(Sequencer, StartsByItselfAfterItsDelay) {
    VlyShotCtrl& ctrl = make({0.1f}, false);
    // Setting this after the component was added still works, because no frame has run in between.
    ctrl.m_startOnAwake = true;
    ctrl.m_startOnAwakeDelay = 0.5f;
    // Time stands at 0.4 here, short of the 0.5 delay, and at 0.6 after the next step.
    seconds(0.4f);
    EXPECT_TRUE(order.empty());
    seconds(0.2f);
    EXPECT_EQ(order, (std::vector<int>{0}));
}

// One way to make a sequencer refuse its start, with the warning it must give.
struct RefusalCase {
    const char* name;
    std::vector<float> delays;
    bool loop;
    bool dropShots;
    const char* warning;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SequencerRefusals : public Sequencer, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SequencerRefusals, WarnAndFireNothing) {
    const RefusalCase& c = GetParam();
    VlyShotCtrl& ctrl = make(c.delays, c.loop);
    if (c.dropShots) {
        // The entries and their delays stay in the list; only their shots are taken away, which is
        // a different case from an empty list.
        for (auto& info : ctrl.m_shotList) info.m_shotObj = nullptr;
    }
    engine::LogCapture capture;
    ctrl.StartShotRoutine();
    seconds(0.5f);
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(ctrl.shooting());
    // A refused start must not report an end either.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, c.warning));
}

// The last case would never pause: entries without delay follow each other at once, so looping
// over them would go on forever within a single frame.
INSTANTIATE_TEST_SUITE_P(
    Bullets, SequencerRefusals,
    ::testing::Values(RefusalCase{"EmptyList", {}, false, false, "Cannot shot because ShotList is not set."},
                      RefusalCase{"NoShots", {0.1f}, false, true, "Cannot shot because all ShotObj of ShotList is not set."},
                      RefusalCase{"EndlessLoopWithoutWaits", {0.f, 0.f}, true, false,
                                  "Cannot shot because loop is true and all AfterDelay of ShotList is zero."}),
    [](const ::testing::TestParamInfo<RefusalCase>& tp) { return std::string(tp.param.name); });

TEST_F(Sequencer, ASecondStartWhileRunningIsRefused) {
    VlyShotCtrl& ctrl = make({0.2f}, true);
    ctrl.StartShotRoutine();
    // Capturing begins after the first start, so the warning can only come from the second.
    engine::LogCapture capture;
    ctrl.StartShotRoutine();
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "Already shooting."));
    // The running sequence is left as it was: the first entry is not fired again.
    EXPECT_EQ(order.size(), 1u);
}

} // namespace
