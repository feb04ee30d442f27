// Writes into a folder everything a refactoring must leave byte for byte the same, so that two folders,
// one made before and one after, can be compared with diff (scripts/identity_check.sh):
//
//   k316_identity_dump <folder>
//
// For each of the six languages (folder "lang<N>"):
//   new_metric.set / .txt, new_imperial.set / .txt   new settings and their report
//   <typical>.set / .txt                             every typical file read and saved again, its report
//   screens/<wizard|editor>_<metric|imperial>_<group>.txt
//       every screen group of the set-up wizard (0 ... 11 steps forward) and of the editor (1 ... 11) of
//       new settings: the review tool's component listing (captions, edit texts, shown and enabled),
//       then for every item a component names, what the document answers for it (hint, caption, flags,
//       edit text, unit, option list), then the messages and question menus met on the way.
// The texts of the model are written as the model gives them (8-bit Windows text).
#include <QApplication>
#include <QRegularExpression>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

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

namespace fs = std::filesystem;

constexpr int last_group = command_last_group - command_first_group + 1;

bool write_bytes(const fs::path& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    return bool(out);
}

bool write_document(const fs::path& folder, const std::string& name, sett& document)
{
    const byte_list file = document.save_file();
    const std::string report = document.export_text();
    return write_bytes(folder / (name + ".set"), file.data(), file.size()) &&
           write_bytes(folder / (name + ".txt"), report.data(), report.size());
}

// A document of new settings, in the editor when asked (the wizard's question answered Yes), at the
// screen group as the review tool reaches it.
std::unique_ptr<sett> new_document(int type, bool editor)
{
    std::unique_ptr<sett> document = new_settings(type);
    if (editor) {
        set_message_presenter([](const std::string&, int) { return true; });
        document->run_command(command_wizard_finish);
    }
    return document;
}

void go_to_group(sett& document, bool editor, int group)
{
    if (editor)
        document.run_command(go_to_group_command(group));
    else
        for (int step = 0; step < group; ++step)
            document.run_command(command_wizard_next);
}

// What the document answers for each item that a component of the listing names.
std::string item_answers(sett& document, const QStringList& listing)
{
    static const QRegularExpression item_name("^[a-z]{2}_([0-9A-Fa-f]{8})");
    std::set<std::uint32_t> ids;
    for (const QString& line : listing) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 2)
            continue;
        if (const QRegularExpressionMatch match = item_name.match(fields[1]); match.hasMatch())
            ids.insert(match.captured(1).toUInt(nullptr, 16));
    }
    std::ostringstream out;
    for (const std::uint32_t id : ids) {
        const item_query item = ask_item(document, id);
        std::string unit;
        const std::string edit = document.get_unit_text(unit);
        std::uint8_t chosen = 0;
        const string_list options = document.get_option_list(chosen);
        char head[32];
        std::snprintf(head, sizeof head, "%08X flags %02X", unsigned(id), unsigned(item.flags));
        out << head << "\n  hint " << item.hint << "\n  caption " << item.caption << "\n  edit "
            << document.get_edit_text() << "\n  value " << edit << " unit " << unit << "\n  options "
            << int(chosen);
        for (const std::string& option : options)
            out << " | " << option;
        out << "\n";
    }
    return out.str();
}

bool dump_screen(const fs::path& path, int type, bool editor, int group)
{
    platform::scripted_services::installation answers;
    install_device_message_presenter();
    screen_choice choice{false};
    choice.number = group;
    QStringList listing;
    QString error;
    const QImage picture = screen_picture(new_document(type, editor), choice, frame_registry::standard(), error,
                                          [&](const std::vector<QWidget*>& frames) {
                                              for (QWidget* frame : frames)
                                                  listing << platform::list_components(frame, frame->objectName());
                                          });
    std::ostringstream out;
    if (picture.isNull())
        out << "error " << error.toStdString() << "\n";
    for (const QString& line : listing)
        out << line.toStdString() << "\n";

    // The same screen again on a document of its own, asked through the document's interface only.
    std::unique_ptr<sett> document = new_document(type, editor);
    install_device_message_presenter();
    go_to_group(*document, editor, group);
    out << "-- items\n" << item_answers(*document, listing);
    out << "-- asked\n";
    for (const platform::message_request& message : answers->message_log)
        out << "message " << message.text.toStdString() << "\n";
    for (const platform::menu_request& menu : answers->menu_log)
        out << "menu " << menu.items.join(" | ").toStdString() << "\n";
    const std::string text = out.str();
    return write_bytes(path, text.data(), text.size());
}

bool dump_language(const fs::path& folder, const fs::path& typical)
{
    fs::create_directories(folder / "screens");
    set_message_presenter([](const std::string&, int) { return true; });
    bool written = true;
    for (const auto& [type, name] : {std::pair{settings_type_metric, "metric"}, {settings_type_imperial, "imperial"}})
        written = written && write_document(folder, std::string("new_") + name, *new_settings(type));
    for (const fs::directory_entry& entry : fs::directory_iterator(typical)) {
        if (entry.path().extension() != ".set")
            continue;
        byte_list bytes;
        std::string error;
        std::unique_ptr<sett> document;
        if (platform::read_whole_file(entry.path().string(), bytes, error))
            document = read_settings_file(bytes);
        if (!document) {
            std::fprintf(stderr, "k316_identity_dump: cannot read %s\n", entry.path().c_str());
            return false;
        }
        written = written && write_document(folder, entry.path().stem().string(), *document);
    }
    for (const bool editor : {false, true})
        for (const auto& [type, name] : {std::pair{settings_type_metric, "metric"}, {settings_type_imperial, "imperial"}})
            for (int group = editor ? 1 : 0; group <= last_group; ++group) {
                const std::string file = std::string(editor ? "editor_" : "wizard_") + name + "_" +
                                         (group < 10 ? "0" : "") + std::to_string(group) + ".txt";
                written = written && dump_screen(folder / "screens" / file, type, editor, group);
            }
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: k316_identity_dump <folder>\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::use_designed_fonts();
    platform::set_application_title("K316 v1.00");
    register_screen_frames(frame_registry::standard());
    const fs::path folder = argv[1];
    const fs::path typical = fs::path(K316_SOURCE_DIR) / "resources" / "typical";
    for (int language = 0; language < language_count; ++language) {
        set_current_language(language);
        select_device_language(language);
        if (!dump_language(folder / ("lang" + std::to_string(language)), typical)) {
            std::fprintf(stderr, "k316_identity_dump: cannot write language %d into %s\n", language, argv[1]);
            return 1;
        }
    }
    return 0;
}
