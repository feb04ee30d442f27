// The screens on the real settings model: a new document whose main applications are configured through
// `sett` as the configurator's dialog would answer, and a document window showing it in a stand-in main
// window with the registered frames.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/applications/par_uklp.h"
#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "screens/screen_frames.h"
#include "tests/shell/support/screen_fixture.h"

// Configures main application a with the options chosen on each question in turn.
inline int configure(sett& document, int a, const std::vector<std::uint8_t>& options)
{
    int answer = document.press_item(item_id{20, 0, static_cast<std::uint8_t>(a + 1), 5});
    for (std::uint8_t option : options) {
        document.choose_option(item_id{57, 0, 0, 3}, option);
        answer = document.press_item(item_id{57, 0, 0, 6});
    }
    return answer;
}

// Writes `count` user media into a document's media block (letters A, B, C ...) and reads it again.
inline void add_user_media(sett& document, int count)
{
    auto& doc = static_cast<sett_qr7&>(document);
    for (int i = 0; i < count; ++i) {
        std::uint8_t* rec = doc.media.data() + i * media_piece_size;
        std::memset(rec, 0, media_piece_size);
        rec[2] = media_piece_size;
        rec[4] = static_cast<std::uint8_t>('A' + i);
        const std::string name = "Medium " + std::to_string(i + 1);
        std::memcpy(rec + 5, name.data(), name.size());
        rec[18] = 38;
        rec[20] = 2;
        rec[38] = 2;
        const std::uint16_t sum = media_record_checksum(std::span(doc.media).subspan(i * media_piece_size, media_piece_size));
        rec[0] = static_cast<std::uint8_t>(sum);
        rec[1] = static_cast<std::uint8_t>(sum >> 8);
    }
    doc.read_trees();
}

struct real_screen : screen_fixture {
    std::unique_ptr<sett> document = new_settings(settings_type_metric);

    real_screen()
    {
        select_device_language(1);
        register_screen_frames(registry);
    }
    ~real_screen() override { select_device_language(1); }

    // The document window on the document, in the editor at screen group `group` of application A.
    TfrChild& show_group(int group)
    {
        auto& doc = static_cast<sett_qr7&>(*document);
        doc.start_editor();
        current_document = &doc;
        doc.go_to_position(static_cast<std::uint8_t>(group), 0, keep_position);
        child = std::make_unique<TfrChild>(main, std::move(document), registry);
        return *child;
    }
    sett& model() { return child->document(); }

    template <class T = QWidget>
    T* control(int section, const char* name)
    {
        return platform::find_component_as<T>(frame(section), name);
    }
};
