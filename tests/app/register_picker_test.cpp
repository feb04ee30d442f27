// Opening one set of a settings register file through the picker.
#include "shell_session.h"

#include <QKeyEvent>

#include "platform/controls.h"
#include "app/typical_settings.h"

namespace {

using RegisterPicker = shell_session;

QByteArray typical(int k)
{
    const auto bytes = typical_settings_file(k);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A record of the register: length, header length 7, the date and time, then the settings file.
QByteArray record(const QByteArray& settings, std::vector<std::uint8_t> date)
{
    const int length = 9 + static_cast<int>(settings.size());
    QByteArray r;
    r.append(char(length & 0xFF)).append(char(length >> 8)).append(char(7)).append(char(0));
    for (std::uint8_t d : date) r.append(char(d));
    return r + settings;
}

class ThreeRecords : public RegisterPicker {
protected:
    void SetUp() override
    {
        RegisterPicker::SetUp();
        write_file("log.dat", record(typical(0), {13, 5, 20, 14, 7}) + record(typical(1), {24, 12, 31, 23, 59})
                                  + record(typical(2), {25, 1, 2, 3, 4}));
        start();
        script->answer_file(path("log.dat"));
    }
};

TEST_F(ThreeRecords, ChosenSecondRecordOpensUnderTheRegisterName)
{
    QStringList listed;
    QString caption, button;
    bool centred = false;
    on_next_modal([&](QWidget& picker) {
        caption = picker.windowTitle();
        centred = dynamic_cast<platform::form&>(picker).centre_on_screen;
        button = find<QPushButton>(picker, "Botworz")->text();
        auto* list = find<platform::combo_box>(picker, "ComboBox1");
        for (int i = 0; i < list->count(); ++i) listed << list->itemText(i);
        list->choose(1);   // the user's choice
        find<QPushButton>(picker, "Botworz")->click();
    });
    click("MPK_012");
    EXPECT_EQ(listed, QStringList({"2013-05-20   14:07", "2024-12-31   23:59", "2025-01-02   03:04"}));
    EXPECT_EQ(caption, "Settings in setting log file...");
    EXPECT_TRUE(centred);
    EXPECT_EQ(button, "Open settings");
    ASSERT_EQ(main->child_windows().size(), 1u);
    document_window& child = *main->active_child();
    EXPECT_EQ(child.window()->windowTitle(), "log.dat - 2024-12-31   23:59");
    EXPECT_EQ(child.short_name(), "log.dat");
    EXPECT_EQ(child.full_path(), path("log.dat").toStdString());
    const QByteArray file = typical(1);
    const byte_list second(file.begin(), file.end());
    EXPECT_EQ(child.model().save_file(), second);

    // Save never writes into the register file: it asks for a new file.
    click("MPK_02");
    ASSERT_EQ(script->file_log.size(), 2u);
    EXPECT_TRUE(script->file_log[1].save);
    EXPECT_EQ(read_file("log.dat").size(), 3 * 9 + 3 * typical(0).size());
}

// Enter on the list, where the focus stands when the picker opens, opens the chosen set as a click on
// "Open settings" does.
TEST_F(ThreeRecords, EnterOnTheListOpensTheChosenRecord)
{
    on_next_modal([&](QWidget& picker) {
        auto* list = find<QWidget>(picker, "ComboBox1");
        list->setFocus();
        for (int key : {Qt::Key_Down, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(list, &press);
        }
        if (picker.isVisible()) picker.close();   // Enter opened nothing
    });
    click("MPK_012");
    ASSERT_EQ(main->child_windows().size(), 1u);
    EXPECT_EQ(main->active_child()->window()->windowTitle(), "log.dat - 2024-12-31   23:59");
}

TEST_F(ThreeRecords, CancelOrCloseBoxOpensNothing)
{
    on_next_modal([](QWidget& picker) { find<QPushButton>(picker, "Banuluj")->click(); });
    click("MPK_012");
    script->answer_file(path("log.dat"));
    on_next_modal([](QWidget& picker) { picker.close(); });
    click("MPK_012");
    EXPECT_TRUE(main->child_windows().empty());
    EXPECT_TRUE(script->message_log.empty());
}

// A file that is not empty yet lists no settings set is not called empty; a record without a date is
// named by its place and its date.
TEST_F(RegisterPicker, FilesWithoutAListableRecordOpenNothingAndSaySo)
{
    QByteArray noise(5000, '\0');
    std::uint32_t seed = 316;
    for (char& b : noise) b = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    noise[0] = noise[1] = '\xFF';   // its first record would be longer than the file
    const QString no_set = "The selected file holds no settings set.\nSelect the correct settings logs file.";
    auto damaged = [](const char* date) {
        return QString("The selected file is damaged: the record at byte 0 has no valid date and time (%1).\n"
                       "Select the correct settings logs file.").arg(date);
    };
    struct fault_case { const char* name; QByteArray file; bool error; QString message; };
    const fault_case cases[] = {
        {"first record of length zero", QByteArray(20, '\0'), false, no_set},
        {"shorter than a record header", QByteArray(5, '\x01'), false, no_set},
        {"record beyond the end", record(typical(0), {13, 5, 20, 14, 7}).left(100), false, no_set},
        {"5 kB of noise", noise, false, no_set},
        {"month 13", record(typical(0), {13, 13, 20, 14, 7}), true, damaged("13-13-20 14:07")},
        {"minute 75", record(typical(0), {13, 5, 20, 14, 75}), true, damaged("13-05-20 14:75")},
    };
    start();
    for (const fault_case& c : cases) {
        SCOPED_TRACE(c.name);
        script->message_log.clear();
        write_file("bad.dat", c.file);
        script->answer_file(path("bad.dat"));
        click("MPK_012");   // no picker is shown: a modal form would wait here for ever
        ASSERT_EQ(script->message_log.size(), 1u);
        EXPECT_EQ(script->message_log[0].icon, c.error ? platform::message_icon::error : platform::message_icon::none);
        EXPECT_EQ(script->message_log[0].text, c.message);
        EXPECT_TRUE(main->child_windows().empty());
    }
}

}
