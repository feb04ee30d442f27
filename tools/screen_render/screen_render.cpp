// Review tool: shows one screen of a settings document the way the editor shows it and writes the
// picture to a PNG file, with no display needed.
//
//   k316_screen_render <settings file | metric | imperial> <group:N | dialog:N[@ITEM]> <language 0..5> <out.png>
//
// A screen group N (0 ... 11) is reached with the document's own navigation: in the editor the "Go to"
// command of the group, in the set-up wizard N steps forward. A dialog N (57 ... 63) is drawn as its
// frame shows the document's current answers; with @ITEM (the item id in eight hexadecimal digits, as a
// component name holds it) the item that opens it is pressed first, so that its pop-up is open.
#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/sett.h"
#include "platform/application.h"
#include "screens/screen_frames.h"
#include "shell/child/screen_picture.h"
#include "platform/file_io.h"
#include "shell/texts/ui_texts.h"

namespace {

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return fail("usage: k316_screen_render <settings file|metric|imperial> <group:N|dialog:N[@ITEM]> <language 0..5> "
                    "<out.png>");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int language = 0;
    if (!parse_number(argv[3], language) || language < 0 || language > 5)
        return fail("the language is a number 0 ... 5");
    std::string screen = argv[2];
    const bool dialog = screen.rfind("dialog:", 0) == 0;
    int opener = 0;
    if (const auto at = screen.find('@'); dialog && at != std::string::npos) {
        if (!parse_number(screen.substr(at + 1), opener, 16) || opener == 0)
            return fail("the item that opens a dialog is eight hexadecimal digits");
        screen.resize(at);
    }
    int number = 0;
    if ((!dialog && screen.rfind("group:", 0) != 0) || !parse_number(screen.substr(screen.find(':') + 1), number))
        return fail("the screen is group:N or dialog:N[@ITEM]");
    if (dialog ? !is_popup_answer(number) : number < 0 || number > command_last_group - command_first_group + 1)
        return fail("screen groups are 0 ... 11, dialogs 57 ... 63");

    set_current_language(language);
    select_device_language(language);
    platform::set_application_title("K316 v1.00");
    register_screen_frames(frame_registry::standard());

    std::unique_ptr<sett> document = open_document(argv[1]);
    if (!document)
        return fail("no settings document");
    if (opener && document->press_item(static_cast<std::uint32_t>(opener)) != number)
        return fail("the item does not open the dialog");

    QString error;
    QImage picture = screen_picture(std::move(document), {dialog, number}, frame_registry::standard(), error);
    if (picture.isNull())
        return fail(error.toStdString());
    if (!picture.save(QString::fromLocal8Bit(argv[4]), "PNG"))
        return fail(std::string("cannot write ") + argv[4]);
    return 0;
}
