// Importing a medium or characteristic from its text file, and removing one: the checks with their
// device messages, the question before anything is written, the record appended to the chain, and the
// identifier handed to whoever asked for the file.
#include "model/document/media_import.h"

#include <algorithm>
#include <memory>
#include <string>

#include "model/applications/popup57.h"
#include "model/applications/user_media.h"
#include "model/document/operation_scope.h"
#include "model/document/sett_qr7.h"
#include "model/file/media_definition.h"
#include "model/inputs/input_leaves.h"
#include "model/inputs/par_wej.h"
#include "model/lcd/lcd.h"
#include "model/root/param.h"
#include "model/texts/device_text_convert.h"
#include "model/texts/device_texts.h"
#include "model/tree/tree_interfaces.h"

namespace {

constexpr char medium_prefix[] = "Medium: ";
constexpr int name_font = 0;           // the LCD's small font, in which lists show a name
constexpr int name_width_limit = 90;   // pixels
constexpr std::uint8_t first_characteristic = 128;

std::string name_of(const media_entry& entry)
{
    return std::string(entry.name.begin(), std::find(entry.name.begin(), entry.name.end(), 0));
}

// Whether a display code from 0xC0 is a national letter of the language group: one that reaches the
// screens as a letter (not as a Greek, root or superscript code, not as the degree sign).
bool national_letter(std::uint8_t code)
{
    if (code < 0xC0) return false;
    std::string windows(1, static_cast<char>(code));
    convert_device_text(windows, convert_to_windows);
    return windows.size() == 1 && static_cast<std::uint8_t>(windows[0]) >= 0x20 &&
           static_cast<std::uint8_t>(windows[0]) != 0xB0;
}

// The letter in the case asked for, where the display character set has it: a national letter's case is
// that of the letter it is based on (its code less 128), and its twin is the code 0x20 away.
std::uint8_t in_case(std::uint8_t code, bool upper)
{
    if (code < 0x80) {
        if (upper && code >= 'a' && code <= 'z') return static_cast<std::uint8_t>(code - 0x20);
        if (!upper && code >= 'A' && code <= 'Z') return static_cast<std::uint8_t>(code + 0x20);
        return code;
    }
    const bool is_upper = (code & 0x20) == 0;
    const auto twin = static_cast<std::uint8_t>(code ^ 0x20);
    return is_upper != upper && national_letter(code) && national_letter(twin) ? twin : code;
}

// The name in display characters, its first letter upper case and the others lower case; refused when
// nothing of it is left in the display character set or when it is wider than a list shows.
int check_imported_name(std::string& name)
{
    convert_device_text(name, convert_to_lcd);
    if (name.empty()) return refusal_name;
    for (std::size_t i = 0; i < name.size(); ++i)
        name[i] = static_cast<char>(in_case(static_cast<std::uint8_t>(name[i]), i == 0));
    if (lcd_text_width_in_font(name_font, name) > name_width_limit) return refusal_name_width;
    return media_accepted;
}

bool has_identifier(const std::vector<media_entry>& stored, std::uint8_t identifier)
{
    return std::any_of(stored.begin(), stored.end(), [identifier](const media_entry& e) { return e.identifier == identifier; });
}

// The lowest characteristic identifier that no stored characteristic has.
std::uint8_t free_characteristic_identifier(const std::vector<media_entry>& stored)
{
    for (int n = 0; n < user_entries_per_kind; ++n) {
        const auto id = static_cast<std::uint8_t>(first_characteristic + n);
        if (!has_identifier(stored, id)) return id;
    }
    return 0;   // never: a seventeenth characteristic is refused before
}

bool has_name(const std::vector<media_entry>& stored, const std::string& name)
{
    return std::any_of(stored.begin(), stored.end(), [&](const media_entry& e) { return name_of(e) == name; });
}

bool show(const std::string& text, int kind) { return device_message_box(text.c_str(), kind); }

// The configurator that asked for the file, while it is still open.
popup57* asking_configurator(const sett_qr7& doc, const import_request& request)
{
    if (!request.configurator) return nullptr;
    for (int i = 0; i < doc.popups.count(); ++i)
        if (doc.popups[i] == request.configurator) return dynamic_cast<popup57*>(request.configurator);
    return nullptr;
}

// Checks the file and asks; writes the record only after Yes. The identifier of the new record, or 0.
std::uint8_t import_record(sett_qr7& doc, bool medium, const byte_list& file)
{
    const media_chain& index = doc.media_index;
    const std::vector<media_entry>& same_kind = medium ? index.media : index.characteristics;
    if (same_kind.size() >= user_entries_per_kind) {
        show(device_text(medium ? text_medium_limit : text_characteristic_limit), message_ok);
        return 0;
    }
    const media_definition read = read_media_definition(file, medium, check_imported_name,
                                                        medium ? imported_medium_scales() : media_number_scales{});
    if (read.refusal != media_accepted) {
        show(device_text(read.refusal), message_ok);
        return 0;
    }
    media_record_content content;
    content.medium = medium;
    content.name = read.name;
    content.tables = read.tables;
    content.identifier = medium ? read.symbol : free_characteristic_identifier(index.characteristics);

    std::string text = medium ? medium_prefix + read.name + " (" + static_cast<char>(read.symbol) + ")"
                              : device_text(text_characteristic_prefix) + read.name;
    int stored = 0;
    if (medium && has_identifier(index.media, read.symbol)) stored = text_symbol_stored;
    if (!medium && has_name(index.characteristics, read.name)) stored = text_characteristic_name_stored;
    else if (!medium && has_name(index.media, read.name)) stored = text_medium_name_stored;
    if (stored != 0) {
        show(text + device_text(stored), message_ok);
        return 0;
    }
    // The length from every point of the file, also those past what a block holds.
    const std::uint32_t length = media_record_length(read.points[0] + (medium ? read.points[1] : 0));
    const std::uint32_t free = static_cast<std::uint32_t>(media_block_size) - std::min<std::uint32_t>(index.length, media_block_size);
    text += "\n" + std::string(device_text(text_required)) + std::to_string(length) + "\n" + device_text(text_available) +
            std::to_string(free);
    if (length > free) {
        for (int t = text_no_room; t <= text_no_room_last; ++t) text += device_text(t);
        show(text, message_ok);
        return 0;
    }
    if (!show(text + device_text(medium ? text_ask_medium : text_ask_characteristic), message_yes_no)) return 0;
    if (!write_media_record(doc.media, index.length, content)) return 0;
    doc.media_index = scan_media_chain(doc.media);
    return content.identifier;
}

class cont_man final : public context {
public:
    cont_man(sett_qr7& doc, const media_entry& record, bool characteristic)
        : context(device_text(text_remove)), doc_(doc), record_(record), characteristic_(characteristic)
    {
    }
    std::uint8_t answer(std::uint8_t) override { return remove_user_record(doc_, record_, characteristic_); }

private:
    sett_qr7& doc_;
    media_entry record_;
    bool characteristic_;
};

// Only an identifier that an import can give is looked for among the users: a record read from a file
// with any other (a characteristic numbered 0, which every linear input holds) is in no one's use.
bool medium_in_use(std::uint8_t letter)
{
    if (letter < 'A' || letter > 'Z') return false;
    for (std::uint8_t a = 0; a < main_application_count; ++a)
        if (installation_code_of(a) == letter) return true;
    return false;
}

bool characteristic_in_use(const sett_qr7& doc, std::uint8_t identifier)
{
    if (identifier < first_characteristic || identifier >= first_characteristic + user_entries_per_kind) return false;
    for (int k = 0; k < doc.input_count; ++k)
        if (Par_Wej* input = input_of_document(k); input && input->uses_characteristic(identifier)) return true;
    return false;
}

}  // namespace

// The request is consumed whether or not the file is taken. A new medium becomes the configurator's
// answer (2), a new characteristic the value of the characteristic that asked (3); from the media screen
// the screen is refreshed (2).
int sett_qr7::import_file(const byte_list& file)
{
    operation_scope scope(*this);
    if (scope.refused() || !import) return answer_nothing;
    const std::unique_ptr<import_request> request = std::move(import);
    const bool medium = request->kind == import_medium;
    const std::uint8_t identifier = import_record(*this, medium, file);
    if (identifier == 0) return answer_nothing;
    int answer = answer_items_changed;
    if (popup57* configurator = medium ? asking_configurator(*this, *request) : nullptr) {
        answer = configurator->take_imported_medium(identifier);
    } else if (request->characteristic && !medium) {
        answer = request->characteristic->take_imported(identifier);
        static_cast<Param&>(*settings_tree_).refresh_after_change();
    }
    take_snapshot();
    return answer;
}

void ask_remove_user_record(sett_qr7& doc, const media_entry& record, bool characteristic)
{
    raise_question<cont_man>(doc, record, characteristic);
}

std::uint8_t remove_user_record(sett_qr7& doc, const media_entry& record, bool characteristic)
{
    const std::vector<media_entry>& list = characteristic ? doc.media_index.characteristics : doc.media_index.media;
    const bool indexed = std::any_of(list.begin(), list.end(), [&](const media_entry& e) {
        return e.offset == record.offset && e.length == record.length && e.identifier == record.identifier;
    });
    if (!indexed) return answer_nothing;
    if (characteristic ? characteristic_in_use(doc, record.identifier) : medium_in_use(record.identifier)) {
        show(device_text(characteristic ? text_characteristic_in_use : text_medium_in_use), message_ok);
        return answer_nothing;
    }
    const std::uint32_t chain_end = doc.media_index.length - record.length;
    remove_media_record(doc.media, record.offset, record.length);
    // What lay behind the chain moved down with it: the chain ends where its records end.
    end_media_chain(doc.media, chain_end);
    doc.media_index = scan_media_chain(doc.media);
    doc.take_snapshot();
    return answer_items_changed;
}
