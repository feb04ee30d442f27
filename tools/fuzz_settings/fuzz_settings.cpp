// Fuzz target of settings files: any bytes at all are read into a document or refused with a message.
// Bytes that are refused are tried again with their sizes and checksums repaired (the media records',
// the media block's, the users block's, the image's and the header byte), so that the fuzzer reaches the
// image, the users and the media behind the checks; the files that are refused all the same are counted,
// and the count printed when the run ends. The sum of the bytes chooses the device language.
//
// Built by ./test.sh in its clang build (build/test); run, here for five minutes:
//
//   build/test/tools/fuzz_settings/fuzz_settings -max_total_time=300 -max_len=80000 -timeout=60 \
//       -dict=tools/fuzz_settings/settings.dict build/fuzz/settings_corpus resources/typical
//
// A document that is read is walked as the screens walk it: every wizard step, every screen group of the
// editor and each system of the application and value groups; on each screen every field of every
// section (with a few instances and grid cells) is asked for its hint, caption and flags, and a shown one
// for its options, edit text, unit, edit selection, LCD picture and grid layout. The report is made and
// the document saved and read back. Besides the sanitizers' findings the target stops on a broken promise:
// a message while a read document is walked, reported or saved; a walk that changes the settings or
// leaves the document modified; relay usage counters unlike a recount; a saved file that does not read
// back, or whose second save or report differs from the first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "model/texts/device_texts.h"
#include "tests/model/control_answers.h"
#include "tests/model/relay_usage.h"
#include "tools/fuzz_settings/repaired_file.h"

namespace {

void require(bool promise)
{
    if (!promise) __builtin_trap();
}

int messages = 0;

constexpr std::uint8_t picture_field = 4;
constexpr std::size_t lcd_bytes = 160 * 80;

// What a control asks of an item: its hint, caption and flags, and of a shown one all that it can show.
void ask_everything(sett& s, std::uint32_t id)
{
    const item_query item = ask_item(s, id);
    if ((item.flags & item_shown) == 0) {
        require(item.caption.empty());
        return;
    }
    ask_what_a_control_shows(s);
    s.get_grid_layout();
    // The pictures are field 4 of a section or of its blocks; the preview is drawn when the item is asked.
    if (item_id::unpack(id).field == picture_field) require(s.get_lcd_picture().size() == lcd_bytes);
}

// Plain controls, and the first blocks and grid cells of the frames that repeat a block or show a grid.
constexpr std::pair<std::uint8_t, std::uint8_t> blocks_and_cells[] = {{0, 0}, {1, 0}, {1, 1}, {2, 3}};

void walk_screen(sett& s)
{
    std::uint8_t mode = 0;
    s.get_navigation_state(mode);
    for (std::uint8_t section : s.get_screen_sections())
        for (const auto& [instance, cell] : blocks_and_cells)
            for (int field = 0; field <= 255; ++field)
                ask_everything(s, item_id{section, cell, instance, static_cast<std::uint8_t>(field)});
}

// Every wizard step from the first, then every editor group and each system of the groups of one
// application and one value.
void walk(sett_qr7& d)
{
    d.wizard = 1;
    d.place_at(position{});
    d.run_derived_tables();
    for (int step = 0; step < 64; ++step) {
        walk_screen(d);
        if (d.run_command(command_wizard_next) != answer_structure) break;
    }
    require(d.run_command(command_wizard_finish) == answer_structure);
    for (int group = group_systems_and_results; group <= last_screen_group; ++group) {
        d.run_command(go_to_group_command(group));
        walk_screen(d);
    }
    for (std::uint8_t group : {group_application, group_value})
        for (std::uint8_t system = 0; system < application_count; ++system)
            if (d.go_to_position(group, system, keep_position) == answer_structure) walk_screen(d);
}

void check_document(sett& document)
{
    auto& d = static_cast<sett_qr7&>(document);
    require(relay_usage_faults(d).empty());
    const byte_list before = document.save_file();
    walk(d);
    require(relay_usage_faults(d).empty());
    require(!document.is_modified());
    const std::string report = document.export_text();
    const byte_list saved = document.save_file();
    require(saved == before);
    require(messages == 0);

    const std::unique_ptr<sett> back = read_settings_file(saved);
    require(back != nullptr);
    require(back->save_file() == saved);
    require(back->export_text() == report);
    require(messages == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The device message box: counted, OK to a message and No to a question.
    set_message_presenter([](const std::string&, int kind) {
        ++messages;
        return kind == message_ok;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    // Any change of the bytes may change the language, so that every language meets every kind of file.
    select_device_language(static_cast<int>(std::accumulate(bytes.begin(), bytes.end(), 0u) % device_language_count));
    messages = 0;
    std::unique_ptr<sett> document = read_settings_file(byte_list(bytes.begin(), bytes.end()));
    if (!document) {
        require(messages <= 1);
        const byte_list mended = repaired_settings_file(bytes);
        if (mended.empty()) return 0;
        if (!std::equal(mended.begin(), mended.end(), bytes.begin(), bytes.end())) {
            messages = 0;
            document = read_settings_file(mended);
            require(messages <= 1);
        }
    }
    count_checked_file(document == nullptr);
    if (!document) return 0;
    messages = 0;
    check_document(*document);
    return 0;
}
