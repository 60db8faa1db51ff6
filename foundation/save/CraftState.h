#pragma once

struct Equipment;

// Where a piece's craft stands. Only the craft's start key and the owned flag are stored;
// running and done follow from them and the tamper-free clock on every query, so a craft goes
// on while the game is closed.
enum class CRAFT_STATE {
    IDLE,    // never started, not owned
    RUNNING, // started, its wait not over, not owned
    DONE,    // its wait over, not yet claimed
    OWNED,
};

// The one reading of the craft state: the forge, its badge and the lobby's tutorial gate all ask
// here. A craft-now writes a fresh start key for a piece it hands over at once, so the owned test
// comes first: an owned piece never counts as running.
class CraftState final {
public:
    static CRAFT_STATE Of(int idEquipment, float timeWait);
    static CRAFT_STATE Of(const Equipment& equipment);
    static bool IsRunning(int idEquipment, float timeWait) { return Of(idEquipment, timeWait) == CRAFT_STATE::RUNNING; }
    // Seconds left of a started craft, never below zero; the whole wait for one not started.
    static double RemainingSeconds(const Equipment& equipment);
    // Share of the wait still to run, 0 for a wait of 0.
    static float RemainingShare(const Equipment& equipment);
    // Gems to finish a running craft now: one per started 180 s left, by the single-precision
    // factor the game has always used (slightly above 1/180, so 180 s left costs 2).
    static int GemPriceNow(double remainingSeconds);
    // While (highest normal level - 1) / 10 is below the piece's zone.
    static bool ZoneLocked(const Equipment& equipment, int highestNormalLevel);

    // The running craft among the records (at most one runs), or null.
    template <typename Equipments>
    static const Equipment* Running(const Equipments& equipments) {
        for (const auto& entry : equipments) {
            const Equipment& equipment = recordOf(entry);
            if (Of(equipment) == CRAFT_STATE::RUNNING) return &equipment;
        }
        return nullptr;
    }

private:
    template <typename T>
    static const Equipment& recordOf(const T& entry) {
        if constexpr (requires { entry->ID; }) {
            return *entry;
        } else {
            return entry;
        }
    }
};
