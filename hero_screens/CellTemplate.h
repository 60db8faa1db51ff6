#pragma once

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <string>
#include <string_view>

// A list cell made from its template under the list's content. A template that is missing (its
// error is logged) gives a bare cell, so the list keeps its length.
template <typename Cell>
Cell& CellFromTemplate(std::string_view path, engine::Object& parent) {
    engine::Object* made = engine::Templates::instantiate(path, &parent);
    if (Cell* cell = made ? made->template getComponent<Cell>() : nullptr) return *cell;
    return engine::Templates::build(std::string(path), [](engine::Object&) {}, &parent).template addComponent<Cell>();
}
