// Making a document: new settings of a unit set, or the settings of a file, each with the screen engine,
// which lies above the document and is handed to it here.
#include <algorithm>
#include <array>
#include <memory>

#include "model/document/sett_qr7.h"
#include "model/file/settings_file.h"
#include "model/file/users_block.h"
#include "model/screen/screen_engine.h"
#include "model/sett.h"
#include "model/texts/device_texts.h"

namespace {

using default_image = std::array<std::uint8_t, image_reserved_size>;

// The image that the defaults of new settings make, per unit set and device language (the texts a tree
// is built with). Writing the defaults walks the whole tree twice; the next new settings of the same kind
// take the image instead and read their trees from it, as a document does from a file.
std::unique_ptr<default_image>& kept_defaults(int type)
{
    static std::array<std::array<std::unique_ptr<default_image>, device_language_count>, 2> kept;
    const int language = std::clamp(device_language(), 0, device_language_count - 1);
    return kept[type == settings_type_imperial ? 1 : 0][static_cast<std::size_t>(language)];
}

}  // namespace

std::unique_ptr<sett> new_settings(int type)
{
    if (type != settings_type_metric && type != settings_type_imperial) return nullptr;
    auto document = std::make_unique<sett_qr7>(type, run_screen_engine);
    std::unique_ptr<default_image>& defaults = kept_defaults(type);
    if (defaults) {
        document->take_defaults(*defaults);
    } else {
        document->set_defaults();
        defaults = std::make_unique<default_image>(document->image);
    }
    document->read_trees();
    document->reset_undo();
    return document;
}

std::unique_ptr<sett> read_settings_file(const byte_list& file)
{
    const checked_settings_file checked = check_settings_file(file);
    if (!checked.row) {
        if (checked.failure_text) device_message_box(device_text(checked.failure_text), message_ok);
        return nullptr;
    }
    const int type = checked.image[unit_set_offset] != 0 ? settings_type_imperial : settings_type_metric;
    auto document = std::make_unique<sett_qr7>(type, run_screen_engine);
    std::copy(checked.image.begin(), checked.image.end(), document->image.begin());
    document->users = unpack_users(checked.users.first<users_block_size>());
    auto media_end = std::copy(checked.media.begin(), checked.media.end(), document->media.begin());
    // Zeros after the records end the chain.
    std::fill(media_end, media_end + std::min<std::ptrdiff_t>(media_piece_size, document->media.end() - media_end), 0);
    document->set_from_older_version(checked.row->converted);
    document->read_trees();
    document->start_editor();
    document->reset_undo();
    return document;
}
