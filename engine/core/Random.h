#pragma once
#include <cstdint>
namespace engine { class Random { public: static void seed(std::uint32_t); }; }
