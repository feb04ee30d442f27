// Data files built into the program: interface texts, pictures and the stored typical settings.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The bytes of a file below resources/, named by its path there ("ui/en.txt"); empty when unknown.
std::span<const std::uint8_t> embedded_file(std::string_view name);
