// The results panel (frame 32) and the new-value dialog (58) with every item the model can show, filled
// with the device's own texts of each language (the real model hides most of them until its auxiliary
// values exist): every text fits its control and no two controls overlap. With K316_REVIEW_DIR set, the
// pictures are written there for review ("frame32_<language>.png", "dialog58_<state>_<language>.png").
#include <QDir>

#include <functional>
#include <numeric>

#include "model/texts/device_text_convert.h"
#include "model/texts/device_texts.h"
#include "platform/designed_fonts.h"
#include "screens/screen_frames.h"
#include "tools/screen_render/screen_picture.h"
#include "shell/texts/ui_texts.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/recording_sett.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// Device text `slot` of the current language as the model hands it to the screens.
std::string device(int slot)
{
    std::string text = device_text(slot);
    convert_device_text(text, convert_to_windows);
    return text;
}

// The results of a system: 17 own values and 8 auxiliary ones, with symbols, scripts and units (the
// captions of value caption style 2), some longer than the grid is wide.
void results_panel(recording_sett& doc)
{
    doc.sections = {32};
    const std::string captions[] = {"Q\x1em kg/h",    "Q\x1ev m\x18/h",     "\x19 kg/m\x18", "T \xb0" "C",
                                    "p\x1e" "0 MPa",  "\x1a" "p kPa",       "E GJ/h",        "P MW",
                                    "h kJ/kg",        "\x1b" "Q GJ",        "x %",           "T\x1es \xb0" "C",
                                    "\x1d\x1a" "p",   "\x1c rad/s",         "v m/s",         "Re",
                                    "A very long caption of a value with its unit kg/h"};
    doc.item(0x20000003).layout = {std::uint8_t(std::size(captions))};
    for (std::size_t r = 0; r < std::size(captions); ++r)
        doc.item(item_id{0x20, std::uint8_t(r + 1), 0, 3}).caption = captions[r];
    doc.item(0x20000004).layout = {8};
    for (int r = 0; r < 8; ++r)
        doc.item(item_id{0x20, std::uint8_t(r + 1), 0, 4}).caption = "T" + std::to_string(r + 1) + " \xb0" "C";
    doc.item(0x20000005).caption = device(427);
}

// A new value: measured (its input) or computed (its formula and typed unit).
void new_value(recording_sett& doc, bool computed)
{
    auto item = [&](std::uint8_t field) -> fake_item& { return doc.item(item_id{popup_new_value, 0, 0, field}); };
    item(4) = {.caption = "A.", .edit_text = "T1"};
    item(3) = {.caption = device(445), .edit_text = "Steam at the outlet"};
    item(5) = {.caption = device(432), .options = {device(434), device(435), device(436), device(437)},
               .chosen = std::uint8_t(computed ? 3 : 0)};
    item(6) = {.caption = device(438), .options = {device(441), device(440)}, .chosen = 1};
    item(7) = {.caption = "A.T1 =", .edit_text = "T2*1.05+3"};
    item(8) = {.caption = device(207)};
    item(9) = {.caption = device(128), .options = {"\xb0" "C", "K"}, .chosen = 0};
    item(12) = {.caption = device(128), .edit_text = "kW"};
    string_list inputs{device(723) + "1"};
    for (int k = 2; k <= 12; ++k)
        inputs.push_back((k % 4 == 0 ? "~" : "") + std::to_string(k));
    item(10) = {.caption = device(455), .options = inputs, .chosen = 2};
    item(11) = {.caption = device(428)};
    using fields = std::vector<std::uint8_t>;
    for (std::uint8_t field : computed ? fields{9, 10} : fields{6, 7, 8, 12})
        item(field).flags = 0;
}

struct review_case {
    const char* name;
    screen_choice screen;
    std::function<void(recording_sett&)> fill;
};

}  // namespace

TEST(AllItemsShown, ResultsPanelAndNewValueDialogFitInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts());
    platform::scripted_services::installation ui;
    frame_registry registry;
    register_screen_frames(registry);
    const QString review_dir = qEnvironmentVariable("K316_REVIEW_DIR");
    const review_case cases[] = {
        {"frame32", {false, 2}, results_panel},
        {"dialog58_measured", {true, popup_new_value}, [](recording_sett& doc) { new_value(doc, false); }},
        {"dialog58_computed", {true, popup_new_value}, [](recording_sett& doc) { new_value(doc, true); }},
    };
    std::vector<std::string> faults;
    for (int language = 0; language < 6; ++language) {
        set_current_language(language);
        select_device_language(language);
        for (const review_case& c : cases) {
            auto doc = std::make_unique<recording_sett>();
            c.fill(*doc);
            const std::string where = std::string(text_fit::language_names[language]) + ", " + c.name;
            QString error;
            QImage picture = screen_picture(std::move(doc), c.screen, registry, error, [&](const std::vector<QWidget*>& shown) {
                for (QWidget* frame : shown) {
                    text_fit::check_frame(*frame, where, faults);
                    text_fit::check_overlaps(*frame, where, faults);
                }
            });
            ASSERT_FALSE(picture.isNull()) << error.toStdString();
            if (!review_dir.isEmpty())
                picture.save(QDir(review_dir).filePath(QString("%1_%2.png").arg(c.name).arg(language)));
        }
    }
    set_current_language(1);
    select_device_language(1);
    EXPECT_TRUE(faults.empty()) << std::accumulate(faults.begin(), faults.end(), std::string(),
                                                   [](std::string all, const std::string& f) { return all + f + "\n"; });
}
