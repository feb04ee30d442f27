#include "shell/about_form.h"

#include "model/sett.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/config_file.h"
#include "shell/embedded_files.h"
#include "shell/jpeg_picture.h"
#include "shell/main_window.h"
#include "shell/ui_texts.h"

namespace {

using k = platform::component_kind;

const platform::layout_row rows[] = {
    // kind         name          parent  left top  w    h    tab caption props
    {k::panel,      "P1",         "",     8,   48,  609, 266, -1, "",     "background=clWhite;bevel=lowered"},
    {k::image,      "Image2",     "P1",   396, 8,   205, 177, -1, "",     "hint=K316-W"},
    {k::image,      "Image_logo", "P1",   24,  16,  170, 39,  -1, "",     ""},
    {k::image,      "Image1",     "P1",   104, 178, 149, 79,  -1, "",     "hint=K316-P"},
    {k::memo,       "Memo4",      "P1",   24,  64,  311, 106, -1, "",     "readonly;border=0;background=clWhite;align=center;bold;font-size=13"},
    {k::button,     "Button1",    "",     231, 326, 166, 25,  0,  "OK",   "modal-result=1"},
};

struct language_button {
    const char* name;
    const char* caption;   // also the hint
    int tag;               // the language number
    const char* flag;
};

// In their order from the left.
constexpr language_button language_buttons[] = {
    {"TBjzk_EN", "English", language_english, "images/flag_en.png"},
    {"TBjzk_FR", "Français", language_french, "images/flag_fr.png"},
    {"TBjzk_DE", "Deutsch", language_german, "images/flag_de.png"},
    {"TBjzk_ES", "Español", language_spanish, "images/flag_es.png"},
    {"TBjzk_PT", "Português", language_portuguese, "images/flag_pt.png"},
    {"TBjzk_PL", "Polski", language_polish, "images/flag_pl.png"},
};

constexpr int bar_height = 37;

QImage picture(const char* name)
{
    const auto bytes = embedded_file(name);
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
}

QString qtext(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}

std::span<const platform::layout_row> about_form_layout() { return rows; }

TFoprog::TFoprog(QWidget* owner, mode how) : platform::form(owner)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_client_size(627, 367);
    platform::build_layout(this, about_form_layout());
    build_language_bar();
    platform::find_component_as<platform::image>(this, "Image2")->set_picture(decode_jpeg(embedded_file("images/device_view.jpg")));
    platform::find_component_as<platform::image>(this, "Image_logo")->set_picture(picture("images/logo.png"));
    platform::find_component_as<platform::image>(this, "Image1")->set_picture(picture("images/device_front.png"));

    setWindowTitle(frMain ? qtext(frMain->product_name) : QStringLiteral("K316"));
    if (how == about_box_keeping_language) {
        show_about_text();
    } else {
        const int language = read_stored_language();
        for (const language_button& b : language_buttons) {
            auto* button = platform::find_component_as<platform::tool_button>(this, b.name);
            if (b.tag != language) continue;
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
    }
    setFixedSize(size());
}

void TFoprog::build_language_bar()
{
    // The layout builder makes toolbars only on the main window: this one sits on the form.
    auto* bar = platform::create_component<platform::toolbar>(this, this, "TBjezyki");
    bar->setGeometry(0, 0, 627, bar_height);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const language_button& b : language_buttons) {
        auto* button = platform::create_component<platform::tool_button>(this, bar, b.name);
        button->set_style(platform::tool_button_style::check, true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->set_caption(QString::fromUtf8(b.caption));
        platform::set_hint(button, QString::fromUtf8(b.caption));
        button->set_image(picture(b.flag));
        button->setFixedSize(56, bar_height - 2);
        platform::set_tag(button, b.tag);
        bar->add_button(button);
        button->on_click = [this](platform::tool_button& sender) { zmien_jezyk(sender); };
    }
}

void TFoprog::zmien_jezyk(platform::tool_button& button)
{
    const int language = platform::tag_of(&button);
    set_current_language(language);
    select_device_language(language);
    QString error;
    if (!store_language(language, error) && !config_error_shown_) {
        // The program goes on with the chosen language; the error is shown once.
        config_error_shown_ = true;
        platform::show_error(error);
    }
    show_about_text();
}

void TFoprog::show_about_text()
{
    about_text = ui_text_block(current_language());
    const std::string version = frMain ? frMain->version : "v1.00";
    QString text = windowTitle() + " " + qtext(version) + "\r\n\r\n" + qtext(*about_text);
    // The memo breaks lines at "\n"; a carriage return would show as a character of its own.
    text.replace("\r\n", "\n");
    platform::find_component_as<platform::memo>(this, "Memo4")->set_text(text);
}
