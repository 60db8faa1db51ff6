/*
 * Replays writes onto a map in order, so the last one to a key wins.
 */
#include "engine/prefs/PrefsWrite.h"

namespace engine {

void applyGroup(const PrefsGroup& group, PrefsValues& values) {
    for (const PrefsWrite& write : group) {
        switch (write.kind) {
        case PrefsWrite::Kind::Put: values.insert_or_assign(write.key, write.value); break;
        case PrefsWrite::Kind::Erase: values.erase(write.key); break;
        // Drops this group's earlier puts too: Put a, EraseAll, Put b leaves only b.
        case PrefsWrite::Kind::EraseAll: values.clear(); break;
        }
    }
}

} // namespace engine
