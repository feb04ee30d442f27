// The path rules of Save: where the text report goes and which files turn Save into Save as.
#include "app/file_names.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, ReportBesideTheSettingsFileNeverReplacesIt)
{
    struct report_case { const char* settings, *report; };
    const report_case cases[] = {
        {"/data/boiler.set", "/data/boiler.txt"},
        {"/data/boiler.UST", "/data/boiler.txt"},
        {"/data/boiler", "/data/boiler.txt"},
        {"/data/v1.2/boiler", "/data/v1.2/boiler.txt"},
        {"/data/boiler.txt", "/data/boiler.txt.txt"},
        {"/data/boiler.TXT", "/data/boiler.TXT.txt"},
        {"/data/archive.tar.set", "/data/archive.tar.txt"},
        {"/data/.hidden", "/data/.txt"},
        {"relative.ein", "relative.txt"},
    };
    for (const report_case& c : cases) EXPECT_EQ(report_path(c.settings), c.report) << c.settings;
}

TEST(FileNames, RegisterFilesByExtensionInAnyCase)
{
    struct dat_case { const char* path; bool is_register; };
    const dat_case cases[] = {
        {"/data/log.dat", true}, {"/data/log.DAT", true}, {"/data/log.Dat", true},
        {"/data/log.set", false}, {"/data.dat/log", false}, {"/data/log.dat.set", false}, {"", false},
    };
    for (const dat_case& c : cases) EXPECT_EQ(is_register_path(c.path), c.is_register) << c.path;
    EXPECT_EQ(file_name("/a/b/c.set"), "c.set");
    EXPECT_EQ(file_extension("/a.b/c"), "");
}

}
