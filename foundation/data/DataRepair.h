#pragma once

class GameDatabase;

// Mends what would stop or break the game in data the check found faulty; the check has
// already logged each fault. Wave entries of unknown enemies and their empty waves go (the
// waves are numbered again from 0); each level gets exactly its four difficulties in order,
// a missing one with the defaults; speed factors and attack times that are not above zero
// become 1; materials of unknown stones and quantities of zero go; a hero whose default skin
// is not its own wears its first skin; paired option lists are cut to their shorter length;
// reversed ranges are put in order and kind bounds held to what the stones allow.
void RepairDatabase(GameDatabase& db);
