/*
 * Turns the medium codes of an installation into table rows and display marks, and finds the
 * object of a main application. The mark of a point is built from the two codes of the description
 * together, with the table's letter used only when they differ.
 */
#include "model/applications/installation.h"

#include "model/applications/par_uklp.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"

namespace {

// The return letter is the next device letter, number 3.
constexpr int supply_letter = 2;   // device letters: the supply and return marks of a two-point installation

// Codes 6 to 9 occur only while the configurator is half-way.
constexpr medium media[medium_count] = {
    {measured, measured, text_superheated, 'D'},
    {measured, from_saturation, text_saturated, 'D'},
    {from_saturation, measured, text_saturated, 'D'},
    {measured, measured, text_medium_water, 'W'},
    {not_measured, measured, text_medium_water, 'W'},
    {not_measured, not_measured, text_medium_water, 'W'},
    {not_measured, measured, text_liquid, ' '},
    {not_measured, not_measured, text_medium_water, 'W'},
    {not_measured, measured, text_medium_water, 'W'},
    {not_measured, not_measured, text_medium_steam, 'D'},
    {not_measured, not_measured, text_medium_gas, 'G'},
    {measured, not_measured, text_medium_gas, 'G'},
    {not_measured, measured, text_medium_gas, 'G'},
    {measured, measured, text_medium_gas, 'G'},
};

}  // namespace

const medium* medium_of(std::uint8_t code) { return code < medium_count ? &media[code] : nullptr; }

char supply_or_return_letter(int point) { return device_letter(supply_letter + (point == 0 ? 0 : 1))[0]; }

char point_medium_mark(const installation_record& d, int point)
{
    const std::uint8_t code = point_medium(d, point);
    if (code == no_medium) return 0;
    // Codes are compared, not letters: 3 and 3 give the supply and return letters, while 3 and 4
    // give 'W' at both points. The test for no medium has to come before this, or two empty points
    // would be marked as supply and return.
    if (d.code == d.second) return supply_or_return_letter(point);
    const medium* m = medium_of(code);
    // A code outside the table is itself the character of a user medium.
    return m ? m->letter : static_cast<char>(code);
}

Par_UklP* main_application_object(std::uint8_t application)
{
    if (!current_document || application >= main_application_count) return nullptr;
    // The cast also yields null when the slot is empty or holds another kind of object.
    return dynamic_cast<Par_UklP*>(current_document->groups.applications[application]);
}
