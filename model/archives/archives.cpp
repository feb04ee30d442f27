/*
 * Builds the setting groups of the main and the hourly archive and keeps their selections of
 * items. Each group owns the bit fields that its list leaves edit in place, and offers clean_up to
 * drop items that have become inactive or switched off. The hourly group does this by itself when
 * an edit starts, since its lists are limited; the main group leaves the call to others. The
 * interval texts are made from number tables for the device language and shared by both interval
 * options.
 */
#include "model/archives/archives.h"

#include <array>
#include <string>
#include <vector>

#include "model/params/par_opcja.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"

namespace {

// An index into the interval options, not a number of seconds: interval_steps[4] is 5, and the
// seconds come first in the list.
constexpr std::uint8_t interval_5_s = 4;
constexpr std::uint8_t hourly_limit = 15;

constexpr auto main_archive_rows = std::to_array<help_row<main_archive_child>>({
    {archive_interval_1, text_help_archive_interval_1},
    {archive_interval_2, text_help_archive_interval_2},
    {archive_values, text_help_archive_values},
    {archive_mode, text_help_archive_mode},
    {archive_file_size, text_help_archive_file_size},
});
// Stops the build when the rows and the child enum no longer agree, for example after a child is
// added to the enum alone.
static_assert(rows_in_child_order(main_archive_rows, main_archive_child_count));

constexpr auto hourly_archive_rows = std::to_array<help_row<hourly_archive_child>>({
    {hourly_totalisers, text_help_hourly_totalisers},
    {hourly_values, text_help_hourly_values},
});
static_assert(rows_in_child_order(hourly_archive_rows, hourly_archive_child_count));

const text_ref* mode_options()
{
    // Static, so that the array behind the returned pointer outlives the call.
    static const text_ref options[] = {device_ref(text_overwrite), device_ref(text_one_file),
                                       device_ref(text_successive_files), end_ref()};
    return options;
}

const text_ref* file_size_options()
{
    static const text_ref options[] = {device_ref(text_entire_memory), fixed_ref("2 MB"), fixed_ref("4 MB"),
                                       fixed_ref("8 MB"), fixed_ref("16 MB"), fixed_ref("32 MB"), fixed_ref("64 MB"),
                                       fixed_ref("128 MB"), fixed_ref("256 MB"), device_ref(text_24h),
                                       device_ref(text_week), device_ref(text_month), end_ref()};
    return options;
}

// How a language writes the recording intervals: the seconds, the minutes (a plural for more than one)
// and the hours after an optional prefix, then the pause.
struct interval_words {
    // Stands before the number in each interval but not before the pause; only Polish has one.
    const char* prefix;
    // The unit texts carry their own leading space, because they are joined directly to the
    // number.
    const char* second;
    const char* minute;
    const char* minutes;
    const char* hour;
    const char* pause;
};

// In the order of the device languages: Polish, English, French, German, Spanish, Portuguese.
constexpr interval_words interval_words_of[device_language_count] = {
    {"co ", " sek", " min", " min", " h", "PRZERWA"},
    {"", " s", " min", " mins", " h", "PAUSE"},
    {"", " s", " min", " min", " h", "PAUSE"},
    {"", " Sek.", " Min.", " Min.", " h", "PAUSE"},
    {"", " seg", " min", " min", " h", "PAUSA"},
    {"", " seg", " min", " min", " h", "PAUSA"},
};

// Used twice, for seconds and then for minutes. With the 8 hour steps and the pause that makes 11
// + 11 + 8 + 1 = 31 options, which must equal archive_interval_count because the options array is
// sized by it.
constexpr int interval_steps[] = {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30};
constexpr int hour_steps[] = {1, 2, 3, 4, 6, 8, 12, 24};

// The interval options of device language `language`, made once and kept for the run.
const text_ref* interval_options(int language)
{
    struct language_list {
        std::vector<std::string> texts;
        std::array<text_ref, archive_interval_count + 1> options{};
    };
    // Each language has its own list, so pointers handed out earlier stay good when another
    // language is asked for.
    static std::array<language_list, device_language_count> lists;
    // An unknown language falls back to index 1, English.
    if (language < 0 || language >= device_language_count) language = 1;
    language_list& list = lists[static_cast<std::size_t>(language)];
    // The texts are made on the first request for a language; later calls return the same array.
    if (list.texts.empty()) {
        const interval_words& w = interval_words_of[language];
        const std::string prefix = w.prefix;
        for (int n : interval_steps) list.texts.push_back(prefix + std::to_string(n) + w.second);
        // The singular is for 1 alone: English gives "1 min" but "2 mins".
        for (int n : interval_steps) list.texts.push_back(prefix + std::to_string(n) + (n == 1 ? w.minute : w.minutes));
        for (int n : hour_steps) list.texts.push_back(prefix + std::to_string(n) + w.hour);
        list.texts.push_back(w.pause);
        // The character pointers are taken after the last push_back, because a growing vector
        // moves its strings and would leave earlier pointers dangling.
        for (std::size_t i = 0; i < list.texts.size(); ++i) list.options[i] = fixed_ref(list.texts[i].c_str());
        // The end mark takes the one extra place of the array, index 31.
        list.options[list.texts.size()] = end_ref();
    }
    return list.options.data();
}

}  // namespace

Par_Arch::Par_Arch()
    : Par_Gr(device_text(text_main_archive), main_archive_child_count, help_column<main_archive_rows>())
{
    // The language is read once, here; the options keep these texts for the life of the group.
    const text_ref* intervals = interval_options(device_language());
    add(archive_interval_1, new Par_Opcja(device_text(text_rec_interval_i), intervals));
    add(archive_interval_2, new Par_Opcja(device_text(text_rec_interval_ii), intervals));
    add(archive_values, new Par_ArPola(device_text(text_main_archived_values), archived_values, values_,
                                       no_archive_limit, text_main_archive_box));
    add(archive_mode, new Par_Opcja(device_text(text_mode_archive), mode_options()));
    add(archive_file_size, new Par_Opcja(device_text(text_file_size), file_size_options()));
}

void Par_Arch::reset()
{
    // The base reset comes first, as it would otherwise overwrite the two intervals set below.
    Par_Gr::reset();
    static_cast<Par_Opcja*>(child(archive_interval_1))->value = interval_5_s;
    static_cast<Par_Opcja*>(child(archive_interval_2))->value = interval_5_s;
}

void Par_Arch::clean_up() { values().clear_unlisted(); }

Par_ArchS::Par_ArchS()
    : Par_Gr(device_text(text_hourly_archive), hourly_archive_child_count, help_column<hourly_archive_rows>())
{
    // The limit applies to each list separately: 15 totalisers and 15 values can be set together.
    add(hourly_totalisers, new Par_ArPola(device_text(text_archived_totalisers), archived_totalisers, totalisers_,
                                          hourly_limit, text_archive));
    add(hourly_values, new Par_ArPola(device_text(text_hourly_archived_values), archived_values, values_, hourly_limit,
                                      text_hourly_archive_box));
}

std::uint8_t Par_ArchS::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    const std::uint8_t operation = current_document->operation;
    // The cleaning must come before the base class handles the action. With 15 items set, two of
    // them no longer listed, 13 remain and the edit has room for two more. Other operations leave
    // the bits as they are.
    if (operation == operation_edit || operation == operation_popup_done) clean_up();
    return Par_Gr::menu_action(a, b, c);
}

void Par_ArchS::clean_up()
{
    totalisers().clear_unlisted();
    values().clear_unlisted();
}
