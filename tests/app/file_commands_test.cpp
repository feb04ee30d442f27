// The main window's file commands and close prompts, driven through its menus with scripted dialogs.
#include "shell_session.h"

#include "platform/controls.h"
#include "app/file_names.h"
#include "app/typical_settings.h"
#include "tests/platform/write_failures.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <optional>

namespace {

using FileCommands = shell_session;

QByteArray typical(int k)
{
    const auto bytes = typical_settings_file(k);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

byte_list as_bytes(const QByteArray& a) { return byte_list(a.begin(), a.end()); }

QString ui(int language, int index) { return QString::fromStdString(ui_text_block(language)[index]); }

TEST_F(FileCommands, OpenFiltersOfEveryLanguageAndTheirIndex)
{
    start();
    click("MPK_01");
    ASSERT_EQ(script->file_log.size(), 1u);
    EXPECT_EQ(script->file_log[0].filter.toUtf8(),
              QByteArray("Settings file (*.set)|*.set|Fichier des param\xC3\xA8tres (*.par)|*.par|"
                         "Einstellungsdatei (*.ein)|*.ein|Archivo de configuraci\xC3\xB3n (*.set)|*.set|"
                         "Arquivo de configura\xC3\xA7\xC3\xB5" "es (*.set)|*.set|Plik ustawie\xC5\x84 (*.ust)|*.ust"));
    EXPECT_EQ(script->file_log[0].initial_dir, platform::program_directory());
    main.reset();

    struct filter_case { int language; int index; const char* extension; };
    const filter_case cases[] = {
        {language_english, 1, "set"}, {language_french, 2, "par"}, {language_german, 3, "ein"},
        {language_spanish, 4, "set"}, {language_portuguese, 5, "set"}, {language_polish, 6, "ust"},
    };
    for (const filter_case& c : cases) {
        SCOPED_TRACE(c.language);
        write_file("K316.cfg", "[Program]\njezyk=" + QByteArray::number(c.language) + "\n");
        script->file_log.clear();
        start();
        click("MPK_01");
        click("MPK_012");
        click("MPK_11");   // new metric settings, then Save as
        click("MPK_03");
        ASSERT_EQ(script->file_log.size(), 3u);
        EXPECT_EQ(script->file_log[0].filter_index, c.index);
        EXPECT_EQ(script->file_log[1].filter_index, c.index);
        EXPECT_TRUE(script->file_log[1].filter.startsWith("Settings logs file (*.dat)|*.dat|"));
        EXPECT_TRUE(script->file_log[1].filter.endsWith(ui(language_polish, 6) + " (*.dat)|*.dat"));
        EXPECT_EQ(script->file_log[1].default_ext, "dat");
        const platform::file_request& save = script->file_log[2];
        EXPECT_TRUE(save.save);
        EXPECT_TRUE(save.overwrite_prompt);
        EXPECT_EQ(save.filter, ui(c.language, 1) + " (*." + c.extension + ")|*." + c.extension);
        EXPECT_EQ(save.default_ext, c.extension);
        main.reset();
        settle();
    }
}

TEST_F(FileCommands, EmptyAndDamagedFilesOpenNothing)
{
    start();
    write_file("empty.set", "");
    write_file("empty.dat", "");
    script->answer_file(path("empty.set"));
    click("MPK_01");
    script->answer_file(path("empty.dat"));
    click("MPK_012");
    ASSERT_EQ(script->message_log.size(), 2u);
    EXPECT_EQ(script->message_log[0].text, "The selected file is empty.\nSelect the correct settings file.");
    EXPECT_EQ(script->message_log[0].caption, "K316 v1.00");
    EXPECT_EQ(script->message_log[1].text, ui(language_english, 5));

    // A file that is no settings file: the model says why in its own message box.
    write_file("damaged.set", typical(0).left(500));
    script->answer_file(path("damaged.set"));
    click("MPK_01");
    ASSERT_EQ(script->message_log.size(), 3u);
    EXPECT_EQ(script->message_log[2].source, platform::message_source::device);
    EXPECT_TRUE(main->child_windows().empty());
    EXPECT_FALSE(main->component<QAction>("MPK_02")->isEnabled());
}

TEST_F(FileCommands, OpenedFileSavesTheSameBytesAndItsReport)
{
    struct open_case { const char* file; const char* report; };
    const open_case cases[] = {
        {"plant.set", "plant.txt"},
        {"dir.v2/plant", "dir.v2/plant.txt"},   // no extension: the report's is appended
    };
    QDir(directory.path()).mkdir("dir.v2");
    start();
    const std::string report = read_settings_file(as_bytes(typical(1)))->export_text();
    ASSERT_FALSE(report.empty());
    for (const open_case& c : cases) {
        SCOPED_TRACE(c.file);
        write_file(c.file, typical(1));
        script->answer_file(path(c.file));
        click("MPK_01");
        document_window& child = *main->active_child();
        EXPECT_EQ(child.window()->windowTitle().toStdString(), file_name(c.file));
        EXPECT_EQ(child.full_path(), path(c.file).toStdString());
        EXPECT_TRUE(main->component<QAction>("MPK_02")->isEnabled());
        EXPECT_TRUE(main->component<QAction>("MPD")->isEnabled());

        write_file(c.file, "overwritten below");
        click("MPK_02");
        EXPECT_EQ(read_file(c.file), typical(1));
        EXPECT_EQ(read_file(c.report).toStdString(), report);
    }
    EXPECT_EQ(script->file_log.size(), 2u);   // Save asked for no file
    EXPECT_EQ(script->unscripted, 0);

    // A settings file named like a register file is never saved into: Save becomes Save as.
    write_file("copy.DaT", typical(1));
    script->answer_file(path("copy.DaT"));
    click("MPK_01");
    click("MPK_02");
    ASSERT_EQ(script->file_log.size(), 4u);
    EXPECT_TRUE(script->file_log.back().save);
}

TEST_F(FileCommands, SaveAsNamesTheDocumentAndPutsTheReportBesideIt)
{
    struct save_case { const char* chosen; const char* report; };
    const save_case cases[] = {
        {"new.set", "new.txt"},
        {"notes.txt", "notes.txt.txt"},   // the report never overwrites the settings file
    };
    start();
    for (const save_case& c : cases) {
        SCOPED_TRACE(c.chosen);
        click("MPK_10");   // new imperial settings: Save has no path and asks for one
        script->answer_file(path(c.chosen));
        click("MPK_02");
        document_window& child = *main->active_child();
        EXPECT_EQ(child.full_path(), path(c.chosen).toStdString());
        EXPECT_EQ(child.window()->windowTitle().toStdString(), file_name(path(c.chosen).toStdString()));
        EXPECT_EQ(as_bytes(read_file(c.chosen)), read_settings_file(as_bytes(read_file(c.chosen)))->save_file());
        EXPECT_EQ(read_file(c.report).toStdString(), child.model().export_text());
    }
    EXPECT_TRUE(script->file_log.back().save);
}

TEST_F(FileCommands, FailedWriteKeepsTheDocumentUnsavedAndItsName)
{
    mark_documents();
    start();
    click("MPK_11");
    documents[0]->modified = true;
    QDir(directory.path()).mkdir("taken.set");   // a directory cannot be replaced by the file
    script->answer_file(path("taken.set"));
    click("MPK_03");
    ASSERT_EQ(script->message_log.size(), 1u);
    EXPECT_EQ(script->message_log[0].icon, platform::message_icon::error);
    EXPECT_TRUE(script->message_log[0].text.contains("taken.set"));
    document_window& child = *main->active_child();
    EXPECT_TRUE(child.unsaved());
    EXPECT_TRUE(child.full_path().empty());
    EXPECT_FALSE(QFile::exists(path("taken.txt")));
}

// A save that cannot write shows why, leaves the previous settings file and its report as they were
// (no temporary file stays beside them) and keeps the document unsaved; once the cause is gone, Save
// writes both. The report is written first: on the full disk it fits and the settings file after it
// does not.
TEST_F(FileCommands, FailedSaveLeavesThePreviousFileAndReport)
{
    struct failure_case {
        const char* folder;
        const char* named;   // the file the message names
        bool read_only;
        bool disk_full;
        bool report_is_folder;
    };
    const failure_case cases[] = {
        {"read-only", "plant.txt", true, false, false},
        {"full", "plant.set", false, true, false},
        {"report-folder", "plant.txt", false, false, true},
    };
    mark_documents();
    start();
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString(c.folder) + "/";
        QDir(directory.path()).mkdir(c.folder);
        write_file(folder + "plant.set", typical(0));
        script->answer_file(path(folder + "plant.set"));
        click("MPK_01");
        document_window& child = *main->active_child();
        documents.back()->modified = true;
        write_file(folder + "plant.set", "previous settings");
        if (c.report_is_folder)
            QDir(path(c.folder)).mkdir("plant.txt");
        else
            write_file(folder + "plant.txt", "previous report");
        const std::size_t disk_room = child.model().export_text().size() + 1;
        ASSERT_LT(disk_room, std::size_t(typical(0).size()));
        const QStringList before = QDir(path(c.folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        if (c.read_only) QFile::setPermissions(path(c.folder), QFile::ReadOwner | QFile::ExeOwner);
        script->message_log.clear();
        {
            std::optional<permissions_bind> permissions;
            std::optional<disk_full_after> full;
            if (c.read_only) permissions.emplace();
            if (c.disk_full) full.emplace(disk_room);
            click("MPK_02");
        }
        QFile::setPermissions(path(c.folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_EQ(script->message_log.size(), 1u);
        EXPECT_EQ(script->message_log[0].icon, platform::message_icon::error);
        EXPECT_TRUE(script->message_log[0].text.contains(folder + c.named)) << script->message_log[0].text.toStdString();
        EXPECT_EQ(read_file(folder + "plant.set"), "previous settings");
        if (c.report_is_folder)
            EXPECT_TRUE(QFileInfo(path(folder + "plant.txt")).isDir());
        else
            EXPECT_EQ(read_file(folder + "plant.txt"), "previous report");
        EXPECT_EQ(QDir(path(c.folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
        EXPECT_TRUE(child.unsaved());

        if (c.report_is_folder) QDir(path(c.folder)).rmdir("plant.txt");
        click("MPK_02");
        EXPECT_EQ(read_file(folder + "plant.set"), typical(0));
        EXPECT_EQ(read_file(folder + "plant.txt").toStdString(), child.model().export_text());
        EXPECT_FALSE(child.unsaved());
    }
}

TEST_F(FileCommands, ClosePromptsKeepEverythingOpenUnlessEachAnswerLetsGo)
{
    struct close_case { const char* name; std::vector<int> answers; bool save_dialog_cancelled; bool closes; };
    const close_case cases[] = {
        {"No then Cancel", {platform::modal_no, platform::modal_cancel}, false, false},
        {"Yes then Save as cancelled", {platform::modal_yes}, true, false},
        {"No to both", {platform::modal_no, platform::modal_no}, false, true},
    };
    for (const close_case& c : cases) {
        SCOPED_TRACE(c.name);
        documents.clear();
        saves.clear();
        script->message_log.clear();
        mark_documents();
        start();
        click("MPK_11");
        click("MPK_10");
        for (marked_document* d : documents) d->modified = true;
        for (int answer : c.answers) script->answer_message(answer);
        if (c.save_dialog_cancelled) script->cancel_file();
        EXPECT_EQ(main->close(), c.closes);
        ASSERT_EQ(script->message_log.size(), c.answers.size());
        for (const platform::message_request& m : script->message_log) {
            EXPECT_EQ(m.text, "Settings file wasn't saved.\nSave it to file?");
            EXPECT_EQ(m.buttons, platform::message_buttons::yes_no_cancel);
            EXPECT_EQ(m.icon, platform::message_icon::warning);
            EXPECT_EQ(m.caption, "K316 v1.00");
        }
        EXPECT_EQ(main->child_windows().size(), 2u);
        main.reset();
        settle();
    }
}

TEST_F(FileCommands, ClosingAChildSavesItsOwnDocument)
{
    mark_documents();
    start();
    write_file("a.set", typical(0));
    write_file("b.set", typical(1));
    script->answer_file(path("a.set"));
    click("MPK_01");
    script->answer_file(path("b.set"));
    click("MPK_01");
    for (marked_document* d : documents) d->modified = true;
    QList<QMdiSubWindow*> windows = main->document_area()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    main->document_area()->setActiveSubWindow(windows[0]);   // a.set is active, b.set is closed

    script->answer_message(platform::modal_cancel);
    EXPECT_FALSE(windows[1]->close());
    script->answer_message(platform::modal_yes);
    EXPECT_TRUE(windows[1]->close());
    settle();
    EXPECT_EQ(saves[0], 0);
    EXPECT_EQ(saves[1], 1);
    EXPECT_EQ(script->message_log.back().text, "Save changes to file?");
    ASSERT_EQ(main->child_windows().size(), 1u);
    EXPECT_TRUE(main->component<QAction>("MPK_02")->isEnabled());

    // The last window closed without changes: no question, the document commands go off.
    documents[0]->modified = false;
    const std::size_t asked = script->message_log.size();
    EXPECT_TRUE(windows[0]->close());
    settle();
    EXPECT_EQ(script->message_log.size(), asked);
    EXPECT_TRUE(main->child_windows().empty());
    EXPECT_FALSE(main->component<QAction>("MPK_02")->isEnabled());
    EXPECT_FALSE(main->component<QAction>("MOO")->isEnabled());
}

TEST_F(FileCommands, TypicalSettingsOpenUnderTheirMenuCaption)
{
    start();
    for (const char* item : {"MPK_001", "MPK_006"}) {
        main->component<QAction>(item)->setVisible(true);   // the items are hidden from users
        click(item);
        document_window& child = *main->active_child();
        EXPECT_EQ(child.window()->windowTitle(), main->component<QAction>(item)->text());
        EXPECT_TRUE(child.full_path().empty());
    }
    EXPECT_EQ(main->active_child()->model().save_file(), as_bytes(typical(5)));
}

TEST_F(FileCommands, AboutBoxAppliesTheStoredLanguageOnlyWithoutDocuments)
{
    start();
    click("MPK_11");
    write_file("K316.cfg", "[Program]\njezyk=3\n");
    int height = 0;
    bool bar_hidden = false;
    on_next_modal([&](QWidget& form) {
        height = form.height();
        bar_hidden = !find<QWidget>(form, "TBjezyki")->isVisible();
        find<QPushButton>(form, "Button1")->click();
    });
    click("MPC_00");
    EXPECT_TRUE(bar_hidden);
    EXPECT_EQ(height, 367 - 37);
    EXPECT_EQ(current_language(), language_english);

    main->document_area()->closeAllSubWindows();
    settle();
    on_next_modal([](QWidget& form) { find<QPushButton>(form, "Button1")->click(); });
    click("MPC_00");
    EXPECT_EQ(current_language(), language_german);
    EXPECT_EQ(main->component<QAction>("MPK")->text(), ui(language_german, 13));
}

}
