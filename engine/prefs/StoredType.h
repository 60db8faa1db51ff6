#pragma once

namespace engine {

// A value's type in the store's type column: part of the file format, so never renumbered.
enum class StoredType : int { Int = 1, Float = 2, String = 3 };

} // namespace engine
