// Hand-edited save values through the decoders that read them: lists, flags, dates and
// 64-bit values stored as text or pairs of ints.
#include "engine/prefs/Prefs.h"
#include "foundation/save/PlayerPrefsX.h"
#include "fuzz/FuzzSupport.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratch();
    static engine::Prefs& store = [] () -> engine::Prefs& {
        engine::Prefs::resetInstance();
        return engine::Prefs::instance();
    }();
    const std::string value(fuzz::text(data, size));
    int number = 0;
    std::memcpy(&number, data, std::min(size, sizeof number));
    for (const char* key : {"list", "flag", "date", "long"}) store.setString(key, value);
    PlayerPrefsX::GetList("list");
    PlayerPrefsX::GetListFloat("list");
    PlayerPrefsX::GetBool("flag", false);
    PlayerPrefsX::GetDateTime("date", engine::DateTime{});
    PlayerPrefsX::GetLong("long", 0);
    // The same decoders over ints, as a save edited with the wrong type holds them.
    for (const char* key : {"flag", "long_lowBits", "long_highBits"}) store.setInt(key, number);
    PlayerPrefsX::GetBool("flag", true);
    PlayerPrefsX::GetLong("long", 0);
    return 0;
}
