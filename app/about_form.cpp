#include "app/about_form.h"

#include "model/sett.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "app/config_file.h"
#include "shell/resources/embedded_files.h"
#include "app/jpeg_picture.h"
#include "app/main_window.h"
#include "shell/texts/ui_texts.h"

namespace {

using k = platform::component_kind;

const platform::layout_row rows[] = {
    // kind         name          parent  left top  w    h    tab caption props
    {k::toolbar,    "TBjezyki",   "",     0,   0,   627, 37,  -1, "",     ""},
    {k::tool_check, "TBjzk_EN",   "TBjezyki", 0, 0, 56,  35,  -1, "English",   "group;font-size=10;tag=1;hint=English"},
    {k::tool_check, "TBjzk_FR",   "TBjezyki", 0, 0, 56,  35,  -1, "Français",  "group;font-size=10;tag=2;hint=Français"},
    {k::tool_check, "TBjzk_DE",   "TBjezyki", 0, 0, 56,  35,  -1, "Deutsch",   "group;font-size=10;tag=3;hint=Deutsch"},
    {k::tool_check, "TBjzk_ES",   "TBjezyki", 0, 0, 56,  35,  -1, "Español",   "group;font-size=10;tag=4;hint=Español"},
    {k::tool_check, "TBjzk_PT",   "TBjezyki", 0, 0, 56,  35,  -1, "Português", "group;font-size=10;tag=5;hint=Português"},
    {k::tool_check, "TBjzk_PL",   "TBjezyki", 0, 0, 56,  35,  -1, "Polski",    "group;font-size=10;tag=0;hint=Polski"},
    {k::panel,      "P1",         "",     8,   48,  609, 266, -1, "",     "background=clWhite;bevel=lowered"},
    {k::image,      "Image2",     "P1",   396, 8,   205, 177, -1, "",     "hint=K316-W"},
    {k::image,      "Image_logo", "P1",   24,  16,  170, 39,  -1, "",     ""},
    {k::image,      "Image1",     "P1",   104, 178, 149, 79,  -1, "",     "hint=K316-P"},
    {k::memo,       "Memo4",      "P1",   24,  64,  311, 106, -1, "",     "readonly;border=0;background=clWhite;align=center;bold;font-size=13"},
    {k::button,     "Button1",    "",     231, 326, 166, 25,  0,  "OK",   "modal-result=1;default"},
};

// The language buttons, in their order from the left, and their flags.
constexpr const char* language_buttons[][2] = {
    {"TBjzk_EN", "images/flag_en.png"}, {"TBjzk_FR", "images/flag_fr.png"}, {"TBjzk_DE", "images/flag_de.png"},
    {"TBjzk_ES", "images/flag_es.png"}, {"TBjzk_PT", "images/flag_pt.png"}, {"TBjzk_PL", "images/flag_pl.png"},
};

constexpr int bar_height = 37;

// The configuration file could not be written since the program started: the error has been shown, and
// the file does not hold the language in force.
bool config_unwritable = false;

QImage picture(const char* name)
{
    const auto bytes = embedded_file(name);
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
}

QString qtext(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}

std::span<const platform::layout_row> about_form_layout() { return rows; }

TFoprog::TFoprog(TfrMain& owner, mode how) : platform::form(&owner), main_(owner)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    centre_on_screen = true;
    set_client_size(627, 367);
    platform::build_layout(this, about_form_layout());
    auto* bar = platform::find_component_as<platform::toolbar>(this, "TBjezyki");
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const auto& [name, flag] : language_buttons) {
        auto* button = platform::find_component_as<platform::tool_button>(this, name);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->set_image(picture(flag));
        button->on_click = [this](platform::tool_button& sender) { zmien_jezyk(sender); };
    }
    platform::find_component_as<platform::image>(this, "Image2")->set_picture(decode_jpeg(embedded_file("images/device_view.jpg")));
    platform::find_component_as<platform::image>(this, "Image_logo")->set_picture(picture("images/logo.png"));
    platform::find_component_as<platform::image>(this, "Image1")->set_picture(picture("images/device_front.png"));

    setWindowTitle(qtext(main_.product_name));
    if (how == start_form) config_unwritable = false;
    // Reading the language back from a file that could not take the choice would lose the choice.
    if (how == about_box && config_unwritable) how = about_box_keeping_language;
    if (how == about_box_keeping_language) {
        show_about_text();
    } else {
        const int language = read_stored_language();
        for (const auto& [name, flag] : language_buttons) {
            auto* button = platform::find_component_as<platform::tool_button>(this, name);
            if (platform::tag_of(button) != language) continue;
            button->set_down(true);
            zmien_jezyk(*button);
        }
    }
    if (how != start_form) {
        // The about box of the Help menu: no language buttons, everything moved up by their bar.
        auto* bar = platform::find_component_as<QWidget>(this, "TBjezyki");
        bar->hide();
        for (const char* name : {"P1", "Button1"}) {
            auto* w = platform::find_component_as<QWidget>(this, name);
            w->move(w->x(), w->y() - bar_height);
        }
        set_client_size(width(), height() - bar_height);
        // Escape closes the about box; the start form stays until OK or its close box, which ends the program.
        platform::find_component_as<platform::button>(this, "Button1")->is_cancel = true;
    }
    setFixedSize(size());
}

void TFoprog::zmien_jezyk(platform::tool_button& button)
{
    const int language = platform::tag_of(&button);
    set_current_language(language);
    select_device_language(language);
    QString error;
    if (!store_language(language, error) && !config_unwritable) {
        // The program goes on with the chosen language; the error is shown once.
        config_unwritable = true;
        platform::show_error(error);
    }
    show_about_text();
}

void TFoprog::show_about_text()
{
    about_text = ui_text_block(current_language());
    platform::find_component_as<platform::memo>(this, "Memo4")->set_text(windowTitle() + " " + qtext(main_.version) + "\r\n\r\n" + qtext(*about_text));
}
