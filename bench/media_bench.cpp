// The user media: the media screen (frame 55) with both lists full, built and refreshed in the document
// window offscreen; a medium imported through the document's interface and removed again; and the reader
// of a definition file alone. The screen is to build in at most 8 ms and refresh in 4 ms; an import or a
// removal through the document is to take at most 20 microseconds.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/document/sett_qr7.h"
#include "model/file/media_definition.h"
#include "screens/functions/tfr_sekcja_55.h"
#include "shell/child/registries.h"
#include "shell/child/tfr_child.h"
#include "tests/model/file/media_record.h"

namespace {

constexpr std::uint8_t media_section = 55, media_list = 3, add_medium = 4;
const std::string medium_file = "#medium Oil Q\n20 900\n60 880\n100 850\n#\n20 40\n60 200\n100 400\n";

// New settings in the editor on the media screen, with `media` media and as many characteristics.
std::unique_ptr<sett> media_document(int media)
{
    set_message_presenter([](const std::string&, int) { return true; });
    std::unique_ptr<sett> owner = new_settings(settings_type_metric);
    auto& doc = static_cast<sett_qr7&>(*owner);
    const char letters[] = "ABCEFHIJKLMNOTUVXY";   // all but Q, which the import takes
    std::size_t at = 0;
    for (int i = 0; i < media; ++i, at += media_piece_size)
        put_medium_record(doc.media, at, std::uint8_t(letters[i]), "Medium" + std::to_string(i), 273.15f, 373.15f);
    for (int i = 0; i < media; ++i, at += media_piece_size)
        put_media_record(doc.media, at, std::uint8_t(128 + i), "Valve" + std::to_string(i), media_piece_size, false);
    doc.read_trees();
    doc.reset_undo();
    doc.start_editor();
    owner->run_command(go_to_group_command(group_media));
    return owner;
}

frame_registry& media_frames()
{
    static frame_registry frames = [] {
        frame_registry made;
        made.add<Tfr_sekcja_55>();
        return made;
    }();
    return frames;
}

// The document window on the media screen with 16 media and 16 characteristics.
struct offscreen_english {
    offscreen_english()
    {
        offscreen_application();
        select_device_language(1);
    }
};
struct media_window : offscreen_english {
    no_main_window host;
    TfrChild child{host, media_document(16), media_frames()};

    ~media_window() { set_message_presenter({}); }
};

void BM_build_media_screen(benchmark::State& state)
{
    media_window window;
    for (auto _ : state) {
        window.child.rebuild_screen();
        benchmark::DoNotOptimize(window.child.frames().data());
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    if (window.child.frames().size() != 1) state.SkipWithError("frame 55 was not built");
}
BENCHMARK(BM_build_media_screen)->Unit(benchmark::kMillisecond);

void BM_refresh_media_screen(benchmark::State& state)
{
    media_window window;
    for (auto _ : state) {
        for (section_frame* frame : window.child.frames()) frame->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_refresh_media_screen)->Unit(benchmark::kMillisecond);

// The file imported behind 15 media and 15 characteristics (Arg 0), and removed from the list again (Arg 1):
// each round does both, and times the one asked for.
void BM_import_or_remove_medium(benchmark::State& state)
{
    std::unique_ptr<sett> document = media_document(15);
    auto& doc = static_cast<sett_qr7&>(*document);
    const byte_list file(medium_file.begin(), medium_file.end());
    const bool time_import = state.range(0) == 0;
    for (auto _ : state) {
        if (!time_import) state.PauseTiming();
        document->press_item(item_id{media_section, 0, 0, add_medium});
        if (document->import_file(file) != answer_items_changed) state.SkipWithError("the medium was not imported");
        if (time_import) state.PauseTiming();
        else state.ResumeTiming();
        // "Oil" sorts after the "Medium" names: the last row.
        const auto row = static_cast<std::uint8_t>(doc.media_index.media.size());
        if (document->click_item(item_id{media_section, row, 1, media_list}, true) != answer_question ||
            document->run_command(answer_command(0)) != answer_items_changed)
            state.SkipWithError("the medium was not removed");
        if (time_import) state.ResumeTiming();
    }
    state.SetLabel(time_import ? "import" : "removal");
    set_message_presenter({});
}
BENCHMARK(BM_import_or_remove_medium)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_read_media_definition(benchmark::State& state)
{
    const byte_list file(medium_file.begin(), medium_file.end());
    for (auto _ : state) {
        media_definition read = read_media_definition(file, true, {}, {});
        benchmark::DoNotOptimize(read.tables[0].data());
    }
}
BENCHMARK(BM_read_media_definition)->Unit(benchmark::kMicrosecond);

}  // namespace
