// The text file that defines a user medium or characteristic, read as bytes:
//
//   #medium  <name>  <symbol>  <temperature> <density> ...  #  <temperature> <enthalpy> ...
//   #chka    <name>  <x> <y> ...                          (or "#char")
//
// The file is read once from the start; each step skips the characters that cannot begin what it
// expects. Blanks are codes 1 to 32; letters are a to z, A to Z, "_" and every code from 128.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/file/media_chain.h"
#include "model/texts/device_text_ids.h"

// The device texts that refuse a file, in the order the reader meets them.
enum media_refusal : int {
    media_accepted = 0,
    refusal_medium_keyword = text_medium_keyword,
    refusal_characteristic_keyword = text_characteristic_keyword,
    refusal_name = text_bad_name,
    refusal_name_width = text_name_too_wide,
    refusal_symbol = text_bad_symbol,
    refusal_number_length = text_number_length,
    refusal_order = text_items_order,
    refusal_negative_density = text_negative_density,
    refusal_one_table = text_two_tables,
    refusal_few_points = text_few_points,
    refusal_incomplete_medium = text_incomplete_medium,
    refusal_incomplete_characteristic = text_incomplete_characteristic,
};

constexpr std::size_t media_name_limit = 12;        // characters of a name in the file
constexpr std::size_t media_number_limit = 9;       // characters of a number
constexpr char media_symbols[] = "ABCEFHIJKLMNOQTUVXY";   // the letters a medium may take

// How the numbers of a file become the numbers of the record: value x scale + offset, in double
// precision, then kept as a float. A medium's x are temperatures, its first table's y densities and its
// second table's y enthalpies; a characteristic keeps its numbers as written.
struct media_number_scale {
    double scale = 1;
    double offset = 0;
    float apply(float value) const { return static_cast<float>(value * scale + offset); }
};
struct media_number_scales {
    media_number_scale temperature;
    media_number_scale density;
    media_number_scale enthalpy;
};

// The name as read from the file (at most 12 characters, Windows bytes) is handed to the caller, which
// makes it the stored name and answers media_accepted or the refusal.
using media_name_check = std::function<int(std::string& name)>;

struct media_definition {
    int refusal = media_accepted;
    std::string name;          // what the name check made of it
    std::uint8_t symbol = 0;   // a medium's letter
    // The points of each table (a characteristic uses the first), converted. A table holds at most the
    // points a block can take; `points` counts them all, so a longer file is refused for its size.
    std::array<std::vector<media_point>, 2> tables;
    std::array<std::size_t, 2> points{};
};

media_definition read_media_definition(std::span<const std::uint8_t> file, bool medium,
                                       const media_name_check& check_name, const media_number_scales& scales);
