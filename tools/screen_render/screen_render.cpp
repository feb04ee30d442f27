// Review tool: shows one screen of a settings document the way the editor shows it, after the actions a
// user takes there, and writes the picture to a PNG file, the list of its components as text, or both,
// with no display needed.
//
//   k316_screen_render [--editor] [--list FILE] [--do ACTION]... <settings file | metric | imperial>
//                      <group:N | dialog:N[@ITEM]> <language 0..5> [out.png]
//
// A screen group N (0 ... 11) is reached with the document's own navigation: in the editor the "Go to"
// command of the group, in the set-up wizard N steps forward. A dialog N (57 ... 63) is opened as the
// document window opens a pop-up, over the document's current screen, and shows the document's current
// answers; with @ITEM (the item id in eight hexadecimal digits, as a component name holds it) the item
// that opens it is pressed on the document first, so that its pop-up is open. New settings ("metric",
// "imperial") start in the set-up wizard; --editor finishes the wizard first (its question answered Yes).
// The forms use the designed fonts where the system has them.
//
// --do ACTION, repeated, takes the user's actions in order before the picture, on the controls of the
// screen or of the dialog open at the time (by component name; the control must be shown and enabled):
//
//   press:NAME[:WHERE]        a button, check box, radio button or link; a grid cell (WHERE "C,R", column
//   press-right:NAME[:WHERE]  and row from 0; the click goes to the middle of the part the grid shows), a
//                             check-list item (WHERE "N", from 0) or a point of a picture (WHERE "X,Y" in
//                             its pixels); press-right with the secondary mouse button
//   choose:NAME:N             entry N (from 0) of a drop-down list or radio group
//   type:NAME:TEXT            TEXT typed into an edit box or memo, which is then left
//   answer:N                  entry N (from 0) of the question menu that the action before asks
//   answer:yes|no|ok|cancel   the answer to the message box that the action before shows
//   file:PATH                 the file that the action before asks for
//   goto:N                    screen group N, as group:N reaches it (in the set-up wizard BACK to its first
//                             step, then N steps forward), from the screen; the picture then shows the
//                             group the last goto reached
//
// A message box or question without an answer of its own is answered OK, No or Cancel, a menu dismissed,
// a file dialog cancelled. Every message box and question menu met is written to standard error.
// The picture shows what the window shows on top after the actions: the dialog that is open (an action
// may open one), else the screen once its deferred reactions have run, its frames as they stand then.
//
// --list FILE writes the listing to FILE ("-": standard output), beside the picture or, without
// out.png, instead of it. The listing is one line per component of what the picture shows (the screen's
// frames in the order the screen built them, or the dialog), within a frame in creation order, a
// component that owns components in its turn (a sub-frame, a scroll box of rows made at run time)
// followed by theirs, as UTF-8, its fields separated by one tab:
//
//   owner  name  kind  left  top  width  height  shown  enabled  text  [cells of row 0  cells of row 1 ...]
//                                                                       [item 0  item 1 ...]  [mark]
//
//   owner    the frame, dialog or component that owns the component ("fr_sekcja_22", "hh_3100000Ah")
//   name     the component's name ("ee_16000108e"); extra labels of a device text follow their label's
//            name with the position of their character
//   kind     the layout row kind: label, edit, memo, button, check_box, radio_button, combo_box,
//            group_box, radio_group, panel, shape, scroll_box, image, lcd_picture, cell_grid,
//            check_list_box, timer ...
//   left, top, width, height
//            pixels, left and top relative to the component's parent; -1 for what is no widget
//   shown    1 unless the component itself is hidden; enabled: 1 unless disabled
//   text     the caption, edit text, memo text, selected entry of a list or check list, or group title,
//            with "\" and the tab, carriage return and line feed written "\\", "\t", "\r", "\n"
//   cells    a cell grid only: one field per row, the plain texts of its cells separated by "|" (a "|"
//            in a cell written "\|")
//   items    a check-list box: one field per item, its check mark "[x]" or "[ ]" ("{x}" or "{ }" while
//            the item is disabled), a blank and its text; a header item its text alone. A radio group:
//            one field per item, "(x)" for the picked one, "( )" for the others, a blank and its caption
//   mark     a check box: "[x]" ticked, "[ ]" not; a radio button: "(x)" picked, "( )" not
//
// The format is kept stable: reviews and tests compare listings line by line.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/sett.h"
#include "platform/application.h"
#include "platform/component_listing.h"
#include "platform/designed_fonts.h"
#include "platform/file_io.h"
#include "platform/scripted_services.h"
#include "screens/screen_frames.h"
#include "tools/screen_render/screen_picture.h"
#include "app/device_messages.h"
#include "shell/texts/ui_texts.h"

namespace {

const char* const usage =
    "usage: k316_screen_render [--editor] [--list FILE] [--do ACTION]... <settings file|metric|imperial> "
    "<group:N|dialog:N[@ITEM]> <language 0..5> [out.png]";

int fail(const std::string& message)
{
    std::fprintf(stderr, "k316_screen_render: %s\n", message.c_str());
    return 1;
}

std::unique_ptr<sett> open_document(const std::string& source)
{
    if (source == "metric")
        return new_settings(settings_type_metric);
    if (source == "imperial")
        return new_settings(settings_type_imperial);
    byte_list bytes;
    std::string error;
    if (!platform::read_whole_file(source, bytes, error)) {
        std::fprintf(stderr, "k316_screen_render: %s\n", error.c_str());
        return nullptr;
    }
    return read_settings_file(bytes);
}

bool parse_number(const std::string& text, int& value, int base = 10)
{
    char* end = nullptr;
    long number = std::strtol(text.c_str(), &end, base);
    if (text.empty() || *end)
        return false;
    value = int(number);
    return true;
}

struct options {
    bool editor = false;
    std::string list;   // empty: no listing
    std::vector<std::string> actions;
    std::vector<std::string> arguments;
};

bool parse_options(int argc, char** argv, options& chosen)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--editor")
            chosen.editor = true;
        else if (argument == "--list" && i + 1 < argc)
            chosen.list = argv[++i];
        else if (argument == "--do" && i + 1 < argc)
            chosen.actions.push_back(argv[++i]);
        else if (argument.rfind("--", 0) == 0)
            return false;
        else
            chosen.arguments.push_back(argument);
    }
    const std::size_t count = chosen.arguments.size();
    return count == 4 || (count == 3 && !chosen.list.empty());
}

bool write_listing(const std::string& target, const QStringList& lines)
{
    QFile file;
    const bool opened = target == "-" ? file.open(stdout, QIODevice::WriteOnly)
                                      : (file.setFileName(QString::fromLocal8Bit(target.c_str())),
                                         file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!opened)
        return false;
    for (const QString& line : lines)
        file.write((line + u'\n').toUtf8());
    return file.error() == QFileDevice::NoError;
}

// What the actions met: every message box and question menu, on standard error.
void report_what_was_asked(const platform::scripted_services& asked)
{
    for (const platform::message_request& message : asked.message_log)
        std::fprintf(stderr, "k316_screen_render: message: %s\n", message.text.toUtf8().constData());
    for (const platform::menu_request& menu : asked.menu_log)
        std::fprintf(stderr, "k316_screen_render: question menu: %s\n", menu.items.join(" | ").toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    options chosen;
    if (!parse_options(argc, argv, chosen))
        return fail(usage);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::use_designed_fonts();

    const std::vector<std::string>& arguments = chosen.arguments;
    int language = 0;
    if (!parse_number(arguments[2], language) || language < 0 || language > 5)
        return fail("the language is a number 0 ... 5");
    std::string screen = arguments[1];
    const bool dialog = screen.rfind("dialog:", 0) == 0;
    int opener = 0;
    if (const auto at = screen.find('@'); dialog && at != std::string::npos) {
        if (!parse_number(screen.substr(at + 1), opener, 16) || opener == 0)
            return fail("the item that opens a dialog is eight hexadecimal digits");
        screen.resize(at);
    }
    screen_choice choice{dialog};
    for (const std::string& text : chosen.actions) {
        QString error;
        const std::optional<screen_action> action = parse_screen_action(QString::fromLocal8Bit(text.c_str()), error);
        if (!action)
            return fail(error.toStdString());
        choice.actions.push_back(*action);
    }
    int number = 0;
    if ((!dialog && screen.rfind("group:", 0) != 0) || !parse_number(screen.substr(screen.find(':') + 1), number))
        return fail("the screen is group:N or dialog:N[@ITEM]");
    if (dialog ? !is_popup_answer(number) : number < 0 || number > command_last_group - command_first_group + 1)
        return fail("screen groups are 0 ... 11, dialogs 57 ... 63");

    choice.number = number;
    set_current_language(language);
    select_device_language(language);
    platform::set_application_title("K316 v1.00");
    register_screen_frames(frame_registry::standard());

    std::unique_ptr<sett> document = open_document(arguments[0]);
    if (!document)
        return fail("no settings document");
    if (chosen.editor) {
        set_message_presenter([](const std::string&, int) { return true; });
        document->run_command(command_wizard_finish);
    }
    // From here on every message box, question and file dialog is answered from the actions.
    platform::scripted_services::installation answers;
    install_device_message_presenter();
    if (opener && document->press_item(static_cast<std::uint32_t>(opener)) != number)
        return fail("the item does not open the dialog");

    QStringList listing;
    QString error;
    QImage picture = screen_picture(std::move(document), choice, frame_registry::standard(), error,
                                    [&](const std::vector<QWidget*>& frames) {
                                        for (QWidget* frame : frames)
                                            listing << platform::list_components(frame, frame->objectName());
                                    });
    report_what_was_asked(*answers);
    if (picture.isNull())
        return fail(error.toStdString());
    if (!chosen.list.empty() && !write_listing(chosen.list, listing))
        return fail("cannot write the listing to " + chosen.list);
    if (arguments.size() == 4 && !picture.save(QString::fromLocal8Bit(arguments[3].c_str()), "PNG"))
        return fail("cannot write " + arguments[3]);
    return 0;
}
