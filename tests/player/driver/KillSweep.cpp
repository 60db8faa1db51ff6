#include "tests/player/driver/KillSweep.h"

#include "foundation/core/enums/EconomyConst.h"
#include "tests/player/driver/Journey.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

namespace test_player {
namespace {

using Clock = std::chrono::steady_clock;

// The journey's own draws are the same for every sweep seed: the seeds choose the kill moments.
constexpr std::uint32_t kJourneySeed = 1;

// The holdings a step with random rewards must still change exactly: its progress.
const std::set<std::string> kProgress = {"levels", "equipment", "hero levels", "login days", "quests"};

// How far a holding may stand from `from` after (part of) a step the clean journey saw change it
// by `change`. Energy comes back with the clock up to its maximum, so only a rise above both is
// a second credit; a random reward may come out other than the first time, but never near twice.
struct Allowed {
    long low, high;
};
Allowed Allow(const std::string& what, long from, long change, bool random) {
    if (what == "energy") return {LONG_MIN, std::max<long>(from, GameConst::FUEL::MAX_FUEL) + std::max(0L, change)};
    const long slack = random && !kProgress.count(what) ? std::max(5L, std::abs(change) / 2) : 0L;
    return {from + std::min(0L, change) - slack, from + std::max(0L, change) + slack};
}

// One line of the child's reports or of the journal: a word, then what=amount pairs.
struct Line {
    std::string head;
    Holdings holdings;
};

Line Parse(const std::string& text) {
    Line line;
    std::istringstream in(text);
    std::getline(in, line.head, '\t');
    std::string pair;
    while (std::getline(in, pair, '\t')) {
        const auto eq = pair.find('=');
        if (eq != std::string::npos) line.holdings[pair.substr(0, eq)] = std::stol(pair.substr(eq + 1));
    }
    return line;
}

std::string Format(std::string_view head, const Holdings& holdings) {
    std::string out(head);
    for (const auto& [what, amount] : holdings) out += "\t" + what + "=" + std::to_string(amount);
    return out + "\n";
}

std::vector<Line> Journal(const std::filesystem::path& folder) {
    std::vector<Line> lines;
    std::ifstream in(folder / "journey.journal");
    std::string text;
    while (std::getline(in, text)) {
        if (in.eof()) break; // a line the kill cut short
        lines.push_back(Parse(text));
    }
    return lines;
}

// The child: reports what the store holds as it opens, plays on, reports the end.
[[noreturn]] void RunChild(int report, const std::filesystem::path& folder, std::uint32_t seed, std::size_t steps) {
    std::string end;
    {
        PlayerGame game(seed, folder);
        TestPlayer player(game);
        Journey journey(game, player, kJourneySeed);
        const std::string ready = Format("ready", HoldingsNow());
        [[maybe_unused]] auto w = ::write(report, ready.data(), ready.size());
        const std::string failure = journey.play(steps);
        end = failure.empty() ? "done\n" : "failed\t" + failure + "\n";
    }
    [[maybe_unused]] auto w = ::write(report, end.data(), end.size());
    ::_exit(0);
}

struct Child {
    pid_t pid = -1;
    FILE* reports = nullptr;
};

Child Spawn(const std::filesystem::path& folder, std::uint32_t seed, std::size_t steps) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        RunChild(pipe[1], folder, seed, steps);
    }
    ::close(pipe[1]);
    return {pid, ::fdopen(pipe[0], "r")};
}

std::string ReadLine(FILE* from) {
    std::string line;
    for (int c; (c = std::fgetc(from)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
    return line;
}

void Reap(Child& child, bool kill) {
    if (kill) ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    std::fclose(child.reports);
}

class Sweep {
public:
    Sweep(const KillSweepOptions& options, KillSweepResult& result) : options_(options), result_(result) {}

    void journey(std::uint32_t seed) {
        seed_ = seed;
        const auto started = Clock::now();
        if (!reference()) return;
        const double cleanSeconds = std::chrono::duration<double>(Clock::now() - started).count();
        result_.journeySeconds += cleanSeconds / options_.journeys;
        folder_ = PlayerGame::NewFolder();
        std::mt19937 random(seed);
        // Moments over the whole journey, one kill every so often.
        std::uniform_real_distribution<double> moment(0.0, 2.0 * cleanSeconds / std::max(1, options_.killsPerJourney));
        checked_ = 0;
        for (kill_ = 0; kill_ < options_.killsPerJourney; ++kill_) {
            Child child = Spawn(folder_, seed, options_.steps);
            if (!restarted(child)) {
                Reap(child, true);
                break;
            }
            int done = 0;
            while (done == 0 && Journal(folder_).size() < options_.killFrom) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                done = ::waitpid(child.pid, nullptr, WNOHANG);
            }
            if (done == 0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
                done = ::waitpid(child.pid, nullptr, WNOHANG);
            }
            if (done == child.pid) {
                // It ended before its moment: finished, or failed on the way.
                const std::string end = ReadLine(child.reports);
                ++result_.missed;
                std::fclose(child.reports);
                checkSteps();
                if (end != "done") {
                    fail("the journey failed after a restart: " + end);
                    return;
                }
                finish();
                return;
            } else {
                Reap(child, true);
                ++result_.kills;
            }
            checkSteps();
        }
        Child last = Spawn(folder_, seed, options_.steps);
        if (restarted(last)) {
            const std::string end = ReadLine(last.reports);
            if (end != "done") fail("after the kills the journey did not finish: " + end);
        }
        Reap(last, false);
        checkSteps();
        finish();
    }

private:
    void finish() {
        if (Journal(folder_).size() == clean_.size()) ++result_.journeysFinished;
        std::filesystem::remove_all(folder_);
    }

    // The clean journey: what a fresh player holds and each step's holdings after it.
    bool reference() {
        const std::filesystem::path folder = PlayerGame::NewFolder();
        Child child = Spawn(folder, seed_, options_.steps);
        fresh_ = Parse(ReadLine(child.reports)).holdings;
        const std::string end = ReadLine(child.reports);
        Reap(child, false);
        clean_ = Journal(folder);
        std::filesystem::remove_all(folder);
        if (end != "done") {
            kill_ = -1;
            fail("the clean journey did not finish: " + end);
            return false;
        }
        return true;
    }

    const Holdings& before(std::size_t step, const std::vector<Line>& journal) const {
        return step == 0 ? fresh_ : journal[step - 1].holdings;
    }

    // The child's report as the store opened, against the journal.
    bool restarted(Child& child) {
        const Line ready = Parse(ReadLine(child.reports));
        if (ready.head != "ready") {
            fail("the game did not open its store after a kill");
            return false;
        }
        const std::vector<Line> journal = Journal(folder_);
        const std::size_t step = journal.size();
        if (step >= clean_.size()) return true;
        const Holdings& last = before(step, journal);
        const Holdings& cleanBefore = before(step, clean_);
        const bool random = JourneySteps()[step].drawsAtRandom;
        for (const auto& [what, amount] : ready.holdings) {
            const long change = clean_[step].holdings.at(what) - cleanBefore.at(what);
            const Allowed allowed = Allow(what, last.at(what), change, random);
            if (amount < allowed.low || amount > allowed.high) {
                fail("at the restart during " + clean_[step].head + ", " + what + " is " + std::to_string(amount) +
                     " where the journal and the step allow " + std::to_string(allowed.low) + ".." +
                     std::to_string(allowed.high));
            }
        }
        return true;
    }

    // Each step the journal gained since the last look changed the holdings as the clean one did.
    void checkSteps() {
        const std::vector<Line> journal = Journal(folder_);
        for (; checked_ < journal.size() && checked_ < clean_.size(); ++checked_) {
            const bool random = JourneySteps()[checked_].drawsAtRandom;
            for (const auto& [what, amount] : journal[checked_].holdings) {
                const long from = before(checked_, journal).at(what);
                const long want = clean_[checked_].holdings.at(what) - before(checked_, clean_).at(what);
                const Allowed allowed = Allow(what, from, want, random);
                // A whole step: it lands on the clean change, less for what the kills cost.
                const long wanted = from + want;
                if (amount >= allowed.low && amount <= allowed.high && (random || what == "energy" || amount == wanted)) continue;
                fail("step " + clean_[checked_].head + " changed " + what + " by " + std::to_string(amount - from) +
                     " where the clean journey changed it by " + std::to_string(want));
            }
        }
    }

    void fail(const std::string& what) {
        result_.failures.push_back("seed " + std::to_string(seed_) + ", kill " + std::to_string(kill_) + ": " + what);
    }

    const KillSweepOptions& options_;
    KillSweepResult& result_;
    std::uint32_t seed_ = 0;
    int kill_ = 0;
    std::filesystem::path folder_;
    Holdings fresh_;
    std::vector<Line> clean_;
    std::size_t checked_ = 0;
};

} // namespace

KillSweepResult RunKillSweep(const KillSweepOptions& options) {
    KillSweepResult result;
    const auto started = Clock::now();
    Sweep sweep(options, result);
    for (int j = 0; j < options.journeys; ++j) sweep.journey(options.firstSeed + static_cast<std::uint32_t>(j));
    result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return result;
}

} // namespace test_player
