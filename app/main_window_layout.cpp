// The main window's menus, toolbars, file dialogs and status bar. The captions and hints are the
// English design texts; the language in force replaces them at start. The typical settings items and
// the RS-485 network menu are hidden from users.
#include "app/main_window.h"

namespace {

using platform::component_kind;
using k = component_kind;

// Framed, so that each caption reads as its own button.
constexpr const char* wizard_caption = "bold;font-size=13;framed";

// Parents are named by text, and each parent's row stands above the rows that name it; an empty
// parent marks a top-level entry. Names are also the keys of TfrMain::component, so a renamed row
// is missed only at run time. Tags 0 to 5 follow the order of the names table in
// app/typical_settings.cpp: tag 3, KORVEX B imperial, is typical_3_korvex_b_imperial.set. The
// numbers of MPD_4 to MPD_14 and TB1_4 to TB1_14 run in parallel, one menu item and one check
// button per number. The MRS children carry no "hidden" of their own; only their parent row has
// it.
const platform::layout_row rows[] = {
    // kind              name               parent        l  t   w   h  tab caption                              props
    {k::menu_item,       "MPK",             "",           0, 0,  0,  0, -1, "File",                               ""},
    {k::menu_item,       "MPK_00",          "MPK",        0, 0,  0,  0, -1, "New settings",                       ""},
    {k::menu_item,       "MPK_10",          "MPK_00",     0, 0,  0,  0, -1, "K316 imperial units",                ""},
    {k::menu_item,       "MPK_11",          "MPK_00",     0, 0,  0,  0, -1, "K316 metric units",                  ""},
    {k::menu_separator,  "MPK_N0",          "MPK",        0, 0,  0,  0, -1, "",                                   "hidden"},
    {k::menu_item,       "MPK_001",         "MPK",        0, 0,  0,  0, -1, "Typical TERVIN (Metric)",            "hidden;tag=0"},
    {k::menu_item,       "MPK_002",         "MPK",        0, 0,  0,  0, -1, "Typical TERVIN (Imperial)",          "hidden;tag=1"},
    {k::menu_item,       "MPK_003",         "MPK",        0, 0,  0,  0, -1, "Typical KORVEX B (Metric)",          "hidden;tag=2"},
    {k::menu_item,       "MPK_004",         "MPK",        0, 0,  0,  0, -1, "Typical KORVEX B (Imperial)",        "hidden;tag=3"},
    {k::menu_item,       "MPK_005",         "MPK",        0, 0,  0,  0, -1, "Typical ORIFICE (Metric)",           "hidden;tag=4"},
    {k::menu_item,       "MPK_006",         "MPK",        0, 0,  0,  0, -1, "Typical ORIFICE (Imperial)",         "hidden;tag=5"},
    {k::menu_separator,  "MPK_N1",          "MPK",        0, 0,  0,  0, -1, "",                                   ""},
    {k::menu_item,       "MPK_01",          "MPK",        0, 0,  0,  0, -1, "Open settings file (*.SET)",         ""},
    {k::menu_item,       "MPK_012",         "MPK",        0, 0,  0,  0, -1, "Open settings logs file (*.DAT)",    ""},
    {k::menu_separator,  "MPK_N2",          "MPK",        0, 0,  0,  0, -1, "",                                   ""},
    {k::menu_item,       "MPK_02",          "MPK",        0, 0,  0,  0, -1, "Save",                               ""},
    {k::menu_item,       "MPK_03",          "MPK",        0, 0,  0,  0, -1, "Save as",                            ""},
    {k::menu_item,       "MRS",             "",           0, 0,  0,  0, -1, "RS-485 network",                     "hidden"},
    {k::menu_item,       "MRS_00",          "MRS",        0, 0,  0,  0, -1, "Download settings",                  ""},
    {k::menu_item,       "MRS_01",          "MRS",        0, 0,  0,  0, -1, "Upload settings",                    ""},
    {k::menu_separator,  "MRS_N1",          "MRS",        0, 0,  0,  0, -1, "",                                   ""},
    {k::menu_item,       "MRS_02",          "MRS",        0, 0,  0,  0, -1, "Network settings",                   ""},
    {k::menu_item,       "MPD",             "",           0, 0,  0,  0, -1, "Go to",                              ""},
    {k::menu_item,       "MPD_4",           "MPD",        0, 0,  0,  0, -1, "Applications and process values",    "radio=0"},
    {k::menu_item,       "MPD_5",           "MPD",        0, 0,  0,  0, -1, "Main applications",                  "radio=0"},
    {k::menu_item,       "MPD_6",           "MPD",        0, 0,  0,  0, -1, "Process values",                     "radio=0"},
    {k::menu_item,       "MPD_7",           "MPD",        0, 0,  0,  0, -1, "Inputs",                             "radio=0"},
    {k::menu_item,       "MPD_8",           "MPD",        0, 0,  0,  0, -1, "Relay outputs",                      "radio=0"},
    {k::menu_item,       "MPD_9",           "MPD",        0, 0,  0,  0, -1, "Archives",                           "radio=0"},
    {k::menu_item,       "MPD_10",          "MPD",        0, 0,  0,  0, -1, "Screen settings",                    "radio=0"},
    {k::menu_item,       "MPD_11",          "MPD",        0, 0,  0,  0, -1, "4-20mA output and other settings",   "radio=0"},
    {k::menu_item,       "MPD_12",          "MPD",        0, 0,  0,  0, -1, "Text messaging",                     "radio=0"},
    {k::menu_item,       "MPD_13",          "MPD",        0, 0,  0,  0, -1, "Media and characteristic manager",   "radio=0"},
    {k::menu_item,       "MPD_14",          "MPD",        0, 0,  0,  0, -1, "Administrative data",                "radio=0"},
    {k::menu_item,       "MOO",             "",           0, 0,  0,  0, -1, "Window",                             ""},
    {k::menu_separator,  "MOO_N1",          "MOO",        0, 0,  0,  0, -1, "",                                   ""},
    {k::menu_item,       "MPC",             "",           0, 0,  0,  0, -1, "Help",                               ""},
    {k::menu_item,       "MPC_00",          "MPC",        0, 0,  0,  0, -1, "About...",                           ""},
    // The wizard toolbar: captions in bold.
    {k::toolbar,         "TBR_zestaw_0",    "",           0, 0,  0,  0, -1, "",                                   "hidden;captions"},
    {k::tool_button,     "TB0_0",           "TBR_zestaw_0", 0, 0, 69, 39, -1, "BACK",                             wizard_caption},
    {k::tool_button,     "TB0_1",           "TBR_zestaw_0", 0, 0, 69, 39, -1, "FORWARD",                          wizard_caption},
    {k::tool_button,     "TB0_2",           "TBR_zestaw_0", 0, 0, 69, 39, -1, "COMPLETE",                         wizard_caption},
    // The editor toolbar: images only; the screen group buttons are one group.
    {k::toolbar,         "TBR_zestaw_1",    "",           0, 0,  0,  0, -1, "",                                   "hidden"},
    {k::tool_button,     "TB1_0",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 ""},
    {k::tool_button,     "TB1_1",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 ""},
    {k::tool_divider,    "TB1_N0",          "TBR_zestaw_1", 0, 0,  0,  0, -1, "",                                 ""},
    {k::tool_button,     "TB1_2",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 ""},
    {k::tool_button,     "TB1_3",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 ""},
    {k::tool_divider,    "TB1_N1",          "TBR_zestaw_1", 0, 0,  0,  0, -1, "",                                 ""},
    {k::tool_check,      "TB1_4",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_5",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_6",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_7",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_8",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_9",           "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_10",          "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_11",          "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_12",          "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_13",          "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::tool_check,      "TB1_14",          "TBR_zestaw_1", 0, 0, 50, 39, -1, "",                                 "group"},
    {k::open_dialog,     "OpenDialog1",     "",           0, 0,  0,  0, -1, "",                                   ""},
    {k::save_dialog,     "SaveDialog1",     "",           0, 0,  0,  0, -1, "",                                   "overwrite-prompt"},
    {k::open_dialog,     "OpenDialog_rejestr", "",        0, 0,  0,  0, -1, "",                                   "default-ext=dat"},
    {k::status_bar,      "StatusBar1",      "",           0, 0,  0,  0, -1, "",                                   ""},
};

}

// The span covers the whole array and takes its length from it, so a new row needs no count
// changed elsewhere. The array has static storage, so the span stays valid for as long as the
// program runs.
std::span<const platform::layout_row> main_window_layout() { return rows; }
