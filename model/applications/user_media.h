// The user media of the current document as the applications see them: the media list that a medium
// choice offers, a medium's name by its letter, and the temperature range that a medium's tables cover.
#pragma once

#include <cstdint>
#include <string>

#include "model/file/media_definition.h"

// The number of user media in the document's media list (at most 16).
int user_medium_count();
// User medium i (0-based) in name order; null outside the list.
const media_entry* user_medium(int i);
// The user medium with this letter, or null.
const media_entry* user_medium_of(std::uint8_t letter);
// The name of a user medium (display characters).
std::string user_medium_name(const media_entry& medium);
// The option index of a user medium in the media list ("Choose a medium." 0, "Water" 1, the user media
// from 2 in name order); 0 when the document has no medium with this letter.
std::uint8_t media_list_position(std::uint8_t letter);

// Whether `temperature` (in the document's temperature unit) lies in the range of the user medium's
// density table, bounds included. Outside it the temperature becomes the range's lower end and the
// answer is false. Any code that is not a user medium with a readable range answers true.
bool medium_temperature_check(std::uint8_t letter, float& temperature);

// How the numbers of a medium file become a record's: temperatures from the document's temperature unit
// to kelvin; in imperial settings densities from its density unit to kilograms per cubic metre and
// enthalpies from its enthalpy unit to kilojoules per kilogram; in metric settings both as written.
media_number_scales imported_medium_scales();
