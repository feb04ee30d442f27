// The screens on the real settings model: a new document whose main applications are configured through
// `sett` as the configurator's dialog would answer, and a document window showing it in a stand-in main
// window with the registered frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/applications/par_uklp.h"
#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "screens/screen_frames.h"
#include "tests/model/applications/configured_document.h"
#include "tests/model/file/media_record.h"
#include "tests/shell/support/screen_fixture.h"

// Writes `count` user media into a document's media block (letters A, B, C ...) and reads it again, as
// the state the document was opened with.
inline void add_user_media(sett& document, int count)
{
    auto& doc = static_cast<sett_qr7&>(document);
    for (int i = 0; i < count; ++i)
        put_medium_record(doc.media, static_cast<std::size_t>(i) * media_piece_size, static_cast<std::uint8_t>('A' + i),
                          "Medium " + std::to_string(i + 1), 273.15f, 373.15f);
    doc.read_trees();
    doc.reset_undo();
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
