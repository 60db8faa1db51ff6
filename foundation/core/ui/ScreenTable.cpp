/*
 * Keeps one process-wide list of screen definitions, searched front to back by index. Add merges a
 * layer's table into it, Find answers look-ups, and Check compares the list with the registered
 * templates. Find and Check hand out pointers into the list itself, good only until an Add appends
 * to it or Clear empties it.
 */
#include "foundation/core/ui/ScreenTable.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

#include <algorithm>

namespace {

// Registration data like the templates, filled before the first runtime and kept for the run.
std::vector<ScreenDef>& screens() {
    // Built on first use, so a table added during static initialisation already finds the list
    // constructed.
    static std::vector<ScreenDef> all;
    return all;
}

} // namespace

void ScreenTable::Add(const std::vector<ScreenDef>& added) {
    auto& all = screens();
    for (const ScreenDef& def : added) {
        // The search also sees entries pushed earlier in this call, so an index repeated within
        // one table ends with its last definition.
        const auto it = std::find_if(all.begin(), all.end(), [&def](const ScreenDef& d) { return d.index == def.index; });
        if (it == all.end()) {
            all.push_back(def);
        } else if (*it != def) {
            engine::Log::warning("screens: panel ", def.index, " declared again (", it->templatePath, ", then ",
                                 def.templatePath, "); the last one counts");
            *it = def;
        }
    }
}

const ScreenDef* ScreenTable::Find(int index) {
    const auto& all = screens();
    const auto it = std::find_if(all.begin(), all.end(), [index](const ScreenDef& d) { return d.index == index; });
    return it == all.end() ? nullptr : &*it;
}

std::vector<const ScreenDef*> ScreenTable::Check() {
    std::vector<const ScreenDef*> missing;
    for (const ScreenDef& def : screens()) {
        if (engine::Templates::has(def.templatePath)) continue;
        missing.push_back(&def);
        engine::Log::warning("screens: panel ", def.index, " has no template \"", def.templatePath,
                             "\"; asking for it will do nothing");
    }
    return missing;
}

void ScreenTable::Clear() { screens().clear(); }
