// A journal of unsaved writes as a crash, a power cut or a hand edit leaves it, through the
// reader the store opens it with.
#include "engine/prefs/PrefsJournal.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string store = (fuzz::scratch() / "journal.sqlite").string();
    fuzz::writeFile(engine::PrefsJournal::pathFor(store), fuzz::text(data, size));
    engine::PrefsValues values;
    for (const engine::PrefsGroup& group : engine::PrefsJournal::read(store)) engine::applyGroup(group, values);
    return 0;
}
