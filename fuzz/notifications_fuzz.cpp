// The notification store as the game finds it at start: loaded, pruned and saved again.
#include "engine/services/Notifications.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = fuzz::scratch();
    fuzz::writeFile(folder / "notifications.json", fuzz::text(data, size));
    engine::services::Notifications notifications([] { return std::int64_t{1'700'000'000'000}; });
    notifications.scheduled();
    notifications.cancel(1);
    return 0;
}
