// Physical units: the two unit tables (metric and imperial settings), unit records, the lookups by
// text and by dimensions, the comparison of two units and the conversion to and from base units.
//
// Base units are s, kg, m, K (and the device's own units of the fifth dimension); a unit converts a
// value x to base units as x * scale + offset. Unit texts are in the display character set.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Exponents of time, mass, length, temperature and an "other" dimension whose values tell apart
// the device's own quantities (1 current, 5 normal volume, 6 pulses, 7 percent, 8 seconds as a
// setting, 9 bytes, 10 milliseconds).
enum unit_dimension : int {
    dimension_time,
    dimension_mass,
    dimension_length,
    dimension_temperature,
    dimension_other,
    unit_dimension_count
};
using unit_exponents = std::array<std::int8_t, unit_dimension_count>;

// Whether a unit measures a difference (a differential pressure, a temperature difference) or an
// absolute state (an absolute or gauge pressure, a temperature).
enum unit_kind : std::uint8_t {
    unit_kind_difference = 0,
    unit_kind_absolute = 1,
    unit_kind_none = 255,
};

enum unit_offset_class : std::uint8_t {
    unit_offset_none = 0,
    unit_offset_rate = 1,          // a quantity per time; no offset
    unit_offset_gauge = 2,         // gauge pressure: base value = value * scale + 101,330 Pa
    unit_offset_temperature = 3,   // a temperature scale with its zero elsewhere (degrees C or F)
};

struct unit_entry {
    unit_exponents exponents;
    unit_kind kind;
    unit_offset_class offset;
    float scale;
    bool is_default;   // the default unit of its quantity
    const char* text;
};

constexpr float no_reference_kind = 1e30f;
constexpr float gauge_pressure_offset = 101330.0f;   // Pa
constexpr float metric_temperature_offset = 273.15f;  // K at 0 degrees C
constexpr float imperial_temperature_offset = 255.37222f;   // K at 0 degrees F
constexpr std::uint8_t unit_not_found = 255;
constexpr std::size_t typed_unit_text_limit = 7;

// A unit as formulas and conversions use it: made from a table entry, or from a text the user typed
// (a unit the device does not know: its text is kept and its dimensions are all 0).
struct unit_record {
    std::array<float, unit_dimension_count> exponents{};
    float scale = 1;
    float offset = 0;
    // The entry's kind; sums and negations of kinds arise in formulas. no_reference_kind: none.
    float reference_kind = no_reference_kind;
    std::string text;   // at most typed_unit_text_limit characters; empty for table units

    bool operator==(const unit_record&) const = default;
};

// The record of a typed unit: scale from its rate suffix ("/s" 1, "/min" 1/60, "/h" 1/3600, else 1),
// no offset, no kind; the text is cut to its first 7 characters.
unit_record unit_record_from_text(std::string_view text);

// The text without a trailing rate suffix ("/s", "/min" or "/h"): "kg/h" gives "kg".
std::string_view without_rate_suffix(std::string_view text);

// Bits of the unit comparison. Up to 7 the two units measure the same physical quantity.
enum unit_comparison : int {
    units_scale_differs = 1,
    units_offset_differs = 2,
    units_kind_differs = 4,       // 0, 1 and every other reference kind are three classes
    units_quantity_differs = 8,   // other exponents, or other texts once a rate suffix is removed
};
int compare_units(const unit_record& a, const unit_record& b);

double to_base_units(double value, const unit_record& unit);
double from_base_units(double value, const unit_record& unit);

// The run of adjacent entries around a unit with the same exponents and kind: the units that the
// user may choose between.
struct unit_range {
    int first = 0;
    int count = 1;
    bool contains(int index) const { return index >= first && index < first + count; }
};

class unit_table {
public:
    static const unit_table& metric();
    static const unit_table& imperial();
    static const unit_table& of(bool imperial_settings);

    bool is_imperial() const { return imperial_; }
    // Entries offered to the user: 86 metric, 76 imperial.
    int count() const { return count_; }
    // With the base units that the imperial table keeps after them for internal conversions.
    int size() const { return int(entries_.size()); }

    // Entry `index`; entry 0 (no unit) for an index outside the table.
    const unit_entry& entry(int index) const;
    const char* text(int index) const { return entry(index).text; }
    unit_record record(int index) const;
    bool is_rate(int index) const { return entry(index).offset == unit_offset_rate; }
    bool is_gauge(int index) const { return entry(index).offset == unit_offset_gauge; }

    // The last entry with this text, 0 when there is none. Without base units, imperial settings
    // first turn a metric text into its imperial counterpart ("kPa" into "atm") and search the user
    // entries only; with base units they search the base units too and take the text as it is.
    int find_text(std::string_view text, bool include_base_units) const;

    // The first user entry with the record's exponents whose kind is none or the record's reference
    // kind; unit_not_found when there is none.
    int find_record(const unit_record& unit) const;

    // The default unit of a quantity among the user entries with these exponents that measure a
    // difference (kind 0) or not (every other kind); when none of them is marked as the default,
    // the first of them (or the first with the exponents at all); unit_not_found when none has them.
    int find_default(const unit_exponents& exponents, bool difference) const;

    unit_range range(int index) const;

    // The amount that a rate unit totals to: the unit with one more power of time, nearest in scale
    // to the rate per its own time ("t/h" gives "t", "kW" gives "kJ"); unit_not_found when the table
    // has no such quantity.
    int amount_unit(int rate_index) const;

    unit_table(std::span<const unit_entry> entries, int count, bool imperial);

private:
    std::span<const unit_entry> entries_;
    int count_;
    bool imperial_;
};
