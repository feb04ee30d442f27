/*
 * Checks how ini_file reads and writes a settings file on disk, and how timer fires through the
 * event loop and through the static fire_enabled_timers hook. The ini tests work on a path in a
 * temporary directory, fill the file with write_bytes or ini_file's own writes, and compare the
 * outcome byte for byte through file_bytes. The timer tests call test_app() before anything else,
 * because Qt timers need an application object.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "platform/components.h"
#include "platform/ini_file.h"
#include "platform/timer.h"
#include "qt_test_app.h"

using namespace platform;

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one; a comparison
// with expected text fails in both cases.
QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_bytes(const QString& path, const QByteArray& bytes)
{
    // The file is closed when f leaves scope, so the bytes are on disk before the caller's next
    // read.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(IniFileTest, TheConfigurationFileIsReadAndWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("K316.cfg");
    const ini_file cfg(path);
    EXPECT_EQ(cfg.read_integer("Program", "jezyk", 1), 1);   // no file
    cfg.write_integer("Program", "jezyk", 3);
    EXPECT_EQ(file_bytes(path), "[Program]\r\njezyk=3\r\n");
    EXPECT_EQ(cfg.read_integer("program", "JEZYK", 1), 3);

    // The same ini_file object must see this outside change. The key in [Other] is a decoy that
    // has to keep its 7, and the spaces round "Jezyk = 4" must not hinder the read; the later
    // write replaces that line with "jezyk=0".
    write_bytes(path, "; note\r\n[Other]\r\njezyk=7\r\n\r\n[PROGRAM]\r\n Jezyk = 4 \r\nx=1\r\n");
    EXPECT_EQ(cfg.read_integer("Program", "jezyk", 1), 4);
    cfg.write_integer("Program", "jezyk", 0);
    cfg.write_string("Program", "new", "v");
    cfg.write_string("Extra", "k", "w");
    EXPECT_EQ(file_bytes(path),
              "; note\r\n[Other]\r\njezyk=7\r\n\r\n[PROGRAM]\r\njezyk=0\r\nx=1\r\nnew=v\r\n\r\n[Extra]\r\nk=w\r\n");

    // Text that is no whole int falls back to the default 1, including 99999999999, which exceeds
    // 32 bits. "$1F" is hexadecimal: 1 * 16 + 15 = 31.
    const struct {
        const char* value;
        int read;
    } numbers[] = {{"9", 9}, {"-1", -1}, {"$1F", 31}, {"0x10", 16}, {"abc", 1}, {"", 1}, {"3.5", 1}, {"99999999999", 1},
                   {"--3", 1}, {"+-3", 1}, {"-$-3", 1}};
    for (const auto& n : numbers) {
        cfg.write_string("Program", "jezyk", n.value);
        EXPECT_EQ(cfg.read_integer("Program", "jezyk", 1), n.read) << n.value;
    }
}

TEST(IniFileTest, AFileSavedWithAByteOrderMarkIsReadAndKeepsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("K316.cfg");
    const ini_file cfg(path);
    // If the mark were taken as part of the first line, [Program] would not be found and the read
    // would give 1 instead of 3.
    write_bytes(path, "\xEF\xBB\xBF[Program]\r\njezyk=3\r\n");
    EXPECT_EQ(cfg.read_integer("Program", "jezyk", 1), 3);
    cfg.write_integer("Program", "jezyk", 0);
    EXPECT_EQ(file_bytes(path), "\xEF\xBB\xBF[Program]\r\njezyk=0\r\n");
}

TEST(IniFileTest, AFileThatCannotBeWrittenRaisesTheFileError)
{
    QTemporaryDir dir;
    const ini_file cfg(dir.filePath("missing-directory/K316.cfg"));
    EXPECT_THROW(cfg.write_integer("Program", "jezyk", 1), file_error);
    EXPECT_EQ(cfg.read_integer("Program", "jezyk", 1), 1);
}

TEST(TimerTest, TheTestHookFiresEnabledTimersAtOnce)
{
    test_app();
    QObject frame;
    auto* deferral = create_component<timer>(&frame, nullptr, "Timer1");
    deferral->setParent(&frame);
    deferral->set_enabled(false);
    deferral->set_interval(50);
    int fired = 0;
    // Switching itself off inside the handler is what makes the second call of the hook return 0.
    deferral->on_timer = [&](timer& t) {
        t.set_enabled(false);
        fired = tag_of(&t);
    };
    EXPECT_EQ(timer::fire_enabled_timers(), 0);
    set_tag(deferral, 3);
    deferral->set_enabled(true);
    EXPECT_EQ(timer::fire_enabled_timers(), 1);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(deferral->enabled());
    EXPECT_EQ(timer::fire_enabled_timers(), 0);
}

TEST(TimerTest, ATimerOfInterval0FiresNeitherOnTheLoopNorByTheHook)
{
    test_app();
    timer t;
    t.set_interval(0);
    int fired = 0;
    t.on_timer = [&](timer&) { ++fired; };
    EXPECT_EQ(timer::fire_enabled_timers(), 0);
    QTest::qWait(20);
    EXPECT_EQ(fired, 0);
}

TEST(TimerTest, ATimerElapsesOnTheMessageLoop)
{
    test_app();
    timer t;
    t.set_interval(5);
    int fired = 0;
    t.on_timer = [&](timer& self) {
        ++fired;
        self.set_enabled(false);
    };
    // Waits at most 200 rounds of 5 ms, about a second, and stops at the first firing, so a slow
    // machine does not fail the test.
    for (int i = 0; i < 200 && fired == 0; ++i) QTest::qWait(5);
    EXPECT_EQ(fired, 1);
}

}  // namespace
