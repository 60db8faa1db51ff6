// Outside JSON files as the engine reads them: UTF-8 check and parse, then the service
// settings (services.json) over whatever parsed.
#include "engine/core/TextFile.h"
#include "engine/services/ServiceSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratch();
    const auto input = fuzz::text(data, size);
    engine::TextFile::isUtf8(input);
    if (auto json = engine::TextFile::parseJson(input, "fuzz")) {
        engine::services::ServiceSettings::apply(engine::services::ServiceSettings{}, *json, "fuzz");
    }
    return 0;
}
