#pragma once

struct Equipment;

// What a forge purchase did, or why it was refused.
enum class CRAFT_RESULT {
    DONE,
    NOT_ENOUGH_GOLD,
    NOT_ENOUGH_GEMS,
    NOT_ENOUGH_STONES,
    ZONE_LOCKED,
    // A timed craft while another one runs, or a purchase the piece's state does not allow
    // (a craft of a piece started or owned, a claim of one not done).
    NOT_AVAILABLE,
};

// The forge's purchases: timed craft, craft now and claim, as the craft popup and the running-
// craft bar both make them. Each re-checks what the buttons showed (gold, gems, stones, zone,
// the craft state) against the saved progress, saves the payment, the stones and the new state
// as one grouped write, and only then raises the forge relays and the badges.
class CraftPurchase final {
public:
    // Every material's stone held in its quantity (a piece with none has them all).
    static bool MaterialsOnHand(const Equipment& equipment);
    // The share of the materials on hand, each counted up to its quantity; 1 without materials.
    static float MaterialFill(const Equipment& equipment);
    // Another piece's craft runs.
    static bool OtherCraftRuns(const Equipment& equipment);
    // Gems for a craft now: by the time left for a running craft, the piece's gem price otherwise.
    static int GemPrice(const Equipment& equipment);

    // Gold and the stones for a timed craft of an idle piece of an open zone while no other runs;
    // its start key, the analytics, OnCraftEquipment, the badges, notification 2.
    static CRAFT_RESULT Craft(const Equipment& equipment);
    // Gems (and, for a piece never started, its stones) for the piece at once: owned, with
    // OnCraftEquipmentNow; notification 2 is cancelled when it was the running craft.
    static CRAFT_RESULT CraftNow(const Equipment& equipment);
    // A done craft becomes the player's: OnCraftClaimCompleted, the badges, the daily quest.
    static CRAFT_RESULT Claim(const Equipment& equipment);
};
