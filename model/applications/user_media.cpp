/*
 * Finds the user media stored in the current document, gives their names and places in the choice
 * list, and checks temperatures against their tables. Lookups go through the index in the stored
 * settings, where an entry's offset and length lead to the medium's record in the media block. The
 * entries handed out point into that index, so they hold only while it stays unchanged.
 * Temperatures come and go in the document's unit but are compared in kelvin.
 */
#include "model/applications/user_media.h"

#include "model/applications/installation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/file/stored_settings.h"
#include "model/params/unit_names.h"
#include "model/tree/context.h"
#include "model/units/unit_table.h"

namespace {

constexpr char degree_celsius[] = "\xF4" "C";
constexpr char kilograms_per_cubic_metre[] = "kg/m\xB3";
constexpr char kilojoules_per_kilogram[] = "kJ/kg";
constexpr double kilo = 0.001;   // joules per kilogram (the base unit) to kilojoules per kilogram

// The document behind the tree holds the media block and its index beside the tree's context.
const stored_settings* document_settings()
{
    // The cast gives null when there is no current document or it is of another type; the callers
    // then act as if there were no user media.
    return dynamic_cast<const stored_settings*>(current_document);
}

const media_chain* media_index()
{
    const stored_settings* settings = document_settings();
    return settings ? &settings->media_index : nullptr;
}

float float_at(const std::uint8_t* at)
{
    // Copied bytewise because a number inside the block need not be aligned for a float.
    float v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// The unit that the document's unit table gives for degrees Celsius: degrees Fahrenheit in imperial settings.
unit_record temperature_unit() { return current_document->units->record(unit_code_of(degree_celsius)); }

struct temperature_range {
    double low = 0, high = 0;   // kelvin
};

// The first and last temperature of a medium's density table, when its record holds them.
bool range_of(const media_entry& medium, temperature_range& range)
{
    const stored_settings* settings = document_settings();
    if (!settings) return false;
    const auto& block = settings->media;
    // A record that claims to run past the block is cut off at the block's end, so the checks
    // below keep the reads inside it.
    const std::size_t end = std::min<std::size_t>(std::size_t{medium.offset} + medium.length, block.size());
    const std::size_t at = medium.offset;
    if (at + media_first_points_at > end) return false;
    // The count takes two bytes, low byte first: 0x03 0x01 means 259 points.
    const std::size_t points = block[at + media_first_count_at] | (block[at + media_first_count_at + 1] << 8);
    // Zero points must be refused here, since the last point is found at index points - 1.
    if (points == 0 || at + media_first_points_at + points * media_point_size > end) return false;
    range.low = float_at(&block[at + media_first_points_at]);
    range.high = float_at(&block[at + media_first_points_at + (points - 1) * media_point_size]);
    // A NaN, an infinity or ends in reverse order make the range unreadable, and the temperature
    // check then accepts the temperature.
    return std::isfinite(range.low) && std::isfinite(range.high) && range.low <= range.high;
}

}  // namespace

int user_medium_count()
{
    const media_chain* index = media_index();
    return index ? static_cast<int>(index->media.size()) : 0;
}

const media_entry* user_medium(int i)
{
    const media_chain* index = media_index();
    if (!index || i < 0 || i >= static_cast<int>(index->media.size())) return nullptr;
    return &index->media[static_cast<std::size_t>(i)];
}

const media_entry* user_medium_of(std::uint8_t letter)
{
    const media_chain* index = media_index();
    if (!index) return nullptr;
    const auto found = std::find_if(index->media.begin(), index->media.end(),
                                    [letter](const media_entry& m) { return m.identifier == letter; });
    return found == index->media.end() ? nullptr : &*found;
}

std::string user_medium_name(const media_entry& medium)
{
    // The name ends at its first zero byte, or fills the whole field when it has none.
    const auto end = std::find(medium.name.begin(), medium.name.end(), 0);
    return std::string(medium.name.begin(), end);
}

std::uint8_t media_list_position(std::uint8_t letter)
{
    const media_entry* medium = user_medium_of(letter);
    const media_chain* index = media_index();
    if (!medium || !index) return 0;
    // The distance from the start of the index is the medium's 0-based place; the two fixed
    // options before it make the first medium 2.
    return static_cast<std::uint8_t>(medium - index->media.data() + 2);
}

bool medium_temperature_check(std::uint8_t letter, float& temperature)
{
    const media_entry* medium = user_medium_of(letter);
    temperature_range range;
    if (!medium || !range_of(*medium, range)) return true;
    const unit_record unit = temperature_unit();
    const double kelvin = to_base_units(temperature, unit);
    if (not_below(kelvin, range.low) && not_above(kelvin, range.high)) return true;
    // The range is in kelvin, so its lower end goes back to the document's unit before the caller
    // sees it.
    temperature = static_cast<float>(from_base_units(range.low, unit));
    return false;
}

media_number_scales imported_medium_scales()
{
    media_number_scales scales;
    const unit_record temperature = temperature_unit();
    scales.temperature = {temperature.scale, temperature.offset};
    if (current_document->units->is_imperial()) {
        scales.density = {current_document->units->record(unit_code_of(kilograms_per_cubic_metre)).scale, 0};
        // The unit's scale leads to J/kg, and kilo brings that to kJ/kg: a scale of 2326 becomes
        // 2.326.
        scales.enthalpy = {current_document->units->record(unit_code_of(kilojoules_per_kilogram)).scale * kilo, 0};
    }
    return scales;
}
