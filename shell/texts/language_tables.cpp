// The interface texts of every form kind, in the order they are set. Text indices are absolute UI text
// numbers; titles name the component they are centred over. Frame 40's eight labels right of its first
// totaliser title follow that title's change of width.
#include "shell/texts/language_tables.h"

#include <array>

namespace {

// Each row gives a text number, a component name and a place, then the reference components where
// the place needs them. TB0_0 to TB0_2 come twice, once for the caption and once for the hint,
// while TB1_0 to TB1_14 get a hint only. No row here has a reference, so their order has no effect
// on the positions.
const text_row main_window[] = {
    {13, "MPK", text_place::caption},
    {14, "MPK_00", text_place::caption},
    {59, "MPK_10", text_place::caption},
    {60, "MPK_11", text_place::caption},
    {15, "MPK_01", text_place::caption},
    {16, "MPK_012", text_place::caption},
    {17, "MPK_02", text_place::caption},
    {18, "MPK_03", text_place::caption},
    {19, "MRS", text_place::caption},
    {20, "MRS_00", text_place::caption},
    {21, "MRS_01", text_place::caption},
    {22, "MRS_02", text_place::caption},
    {23, "MPD", text_place::caption},
    {24, "MPD_4", text_place::caption},
    {25, "MPD_5", text_place::caption},
    {26, "MPD_6", text_place::caption},
    {27, "MPD_7", text_place::caption},
    {28, "MPD_8", text_place::caption},
    {29, "MPD_9", text_place::caption},
    {30, "MPD_10", text_place::caption},
    {31, "MPD_11", text_place::caption},
    {32, "MPD_12", text_place::caption},
    {33, "MPD_13", text_place::caption},
    {34, "MPD_14", text_place::caption},
    {35, "MOO", text_place::caption},
    {36, "MPC", text_place::caption},
    {37, "MPC_00", text_place::caption},
    {38, "TB0_0", text_place::caption},
    {39, "TB0_1", text_place::caption},
    {40, "TB0_2", text_place::caption},
    {41, "TB0_0", text_place::hint},
    {42, "TB0_1", text_place::hint},
    {43, "TB0_2", text_place::hint},
    {44, "TB1_0", text_place::hint},
    {45, "TB1_1", text_place::hint},
    {46, "TB1_2", text_place::hint},
    {47, "TB1_3", text_place::hint},
    {48, "TB1_4", text_place::hint},
    {49, "TB1_5", text_place::hint},
    {50, "TB1_6", text_place::hint},
    {51, "TB1_7", text_place::hint},
    {52, "TB1_8", text_place::hint},
    {53, "TB1_9", text_place::hint},
    {54, "TB1_10", text_place::hint},
    {55, "TB1_11", text_place::hint},
    {56, "TB1_12", text_place::hint},
    {57, "TB1_13", text_place::hint},
    {58, "TB1_14", text_place::hint},
};
const text_row frame_20[] = {
    {61, "Label1", text_place::title_over, "Shape1"},
};
// The second title belongs to Shape3, not Shape2. If the form lacked a reference, the title would
// still get its text but would not be centred.
const text_row frame_22[] = {
    {62, "Label1", text_place::title_over, "Shape1"},
    {63, "Label2", text_place::title_over, "Shape3"},
};
// Label2 is a plain caption and is not moved; the titles before and after it in the table are
// centred, over Shape5 and Shape7.
const text_row frame_24[] = {
    {64, "Label1", text_place::title_over, "Shape5"},
    {65, "Label2", text_place::caption},
    {66, "Label3", text_place::title_over, "Shape7"},
};
const text_row frame_25[] = {
    {67, "Label1", text_place::title_over, "Shape7"},
};
// The same component names as in frame 25 do not clash, as each lookup is confined to the form
// being filled.
const text_row frame_26[] = {
    {68, "Label1", text_place::title_over, "Shape7"},
};
const text_row frame_32[] = {
    {69, "Label1", text_place::title_over, "Shape1"},
    {70, "Label2", text_place::title_over, "Shape2"},
};
const text_row frame_33[] = {
    {71, "Label1", text_place::title_over, "Shape1"},
};
const text_row frame_34[] = {
    {72, "Label1", text_place::title_over, "Shape1"},
};
const text_row frame_35[] = {
    {73, "Label1", text_place::title_over, "Shape1"},
};
const text_row frame_36[] = {
    {74, "Label1", text_place::title_over, "Shape1"},
};
const text_row frame_37[] = {
    {75, "Label1", text_place::title_over, "Shape1"},
};
const text_row frame_38[] = {
    {76, "Label1", text_place::title_over, "Shape1"},
};
// The references carry 27, the hexadecimal of 39, so they are found only once the components have
// their final names; the section_frame constructor completes those before complete_construction
// applies the language. Label5 is not centred.
const text_row frame_39[] = {
    {77, "Label1", text_place::title_over, "dd_27000103d"},
    {78, "Label2", text_place::title_over, "dd_27000203d"},
    {79, "Label3", text_place::title_over, "dd_27000303d"},
    {80, "Label4", text_place::title_over, "dd_27000403d"},
    {81, "Label5", text_place::caption},
};
// Label11 has to stay ahead of the shift_with rows, which use its width from before text 82 was
// set. If it grows from 50 to 58, each of the eight labels moves 8 to the right. Their text number
// 0 is not read.
const text_row frame_40[] = {
    {82, "Label11", text_place::caption},
    {0, "Label12", text_place::shift_with, "Label11"},
    {0, "Label13", text_place::shift_with, "Label11"},
    {0, "Label22", text_place::shift_with, "Label11"},
    {0, "Label23", text_place::shift_with, "Label11"},
    {0, "Label32", text_place::shift_with, "Label11"},
    {0, "Label33", text_place::shift_with, "Label11"},
    {0, "Label42", text_place::shift_with, "Label11"},
    {0, "Label43", text_place::shift_with, "Label11"},
    {83, "Label21", text_place::caption},
    {84, "Label31", text_place::caption},
    {85, "Label41", text_place::caption},
    {86, "Label1", text_place::caption},
};
const text_row frame_41[] = {
    {87, "Label1", text_place::title_over, "Shape1"},
    {88, "LABwej", text_place::caption},
};
// The twelve lb_ titles count from 01 to 0C in hexadecimal, after 2A for frame 42; the first nine
// are centred over a dd_ component, the last three over SHds10 to SHds12. Lpr_rna is centred
// between the left edges of SHpr00 and SHpr01, and Lrtd_rna likewise between its own pair. Texts
// 101 and 102 are each used twice.
const text_row frame_42[] = {
    {89, "lb_2A000100", text_place::title_over, "dd_2A000103d"},
    {90, "lb_2A000200", text_place::title_over, "dd_2A000203d"},
    {91, "lb_2A000300", text_place::title_over, "dd_2A000303d"},
    {92, "lb_2A000400", text_place::title_over, "dd_2A000403d"},
    {93, "lb_2A000500", text_place::title_over, "dd_2A000503d"},
    {94, "lb_2A000600", text_place::title_over, "dd_2A000603d"},
    {95, "lb_2A000700", text_place::title_over, "dd_2A000703d"},
    {96, "lb_2A000800", text_place::title_over, "dd_2A000803d"},
    {97, "lb_2A000900", text_place::title_over, "dd_2A000903d"},
    {98, "lb_2A000A00", text_place::title_over, "SHds10"},
    {99, "lb_2A000B00", text_place::title_over, "SHds11"},
    {100, "lb_2A000C00", text_place::title_over, "SHds12"},
    {101, "Lpr_rna", text_place::title_between, "SHpr00", "SHpr01"},
    {102, "Lpr_zd", text_place::caption},
    {101, "Lrtd_rna", text_place::title_between, "SHrtd00", "SHrtd01"},
    {102, "Lrtd_zd", text_place::caption},
};
// A kind of its own, so these rows are walked only for a form that passes this kind, not along
// with frame 42's rows.
const text_row frame_42_stan[] = {
    {103, "Label1", text_place::caption},
    {104, "Label2", text_place::caption},
};
const text_row frame_49[] = {
    {105, "Label2", text_place::title_over, "Shape2"},
};
const text_row frame_50[] = {
    {106, "Label1", text_place::title_over, "Shape1"},
    {107, "Label2", text_place::title_over, "Shape2"},
    {108, "Label3", text_place::title_over, "Shape3"},
    {109, "Label4", text_place::title_over, "Shape4"},
};
const text_row frame_52[] = {
    {110, "Label1", text_place::title_over, "Shape1"},
    {111, "Label2", text_place::title_over, "Shape2"},
};
// Label1 goes with Shape3 and Label3 with Shape8, so a shape's number cannot be derived from its
// label's.
const text_row frame_53[] = {
    {112, "Label1", text_place::title_over, "Shape3"},
    {113, "Label3", text_place::title_over, "Shape8"},
};
// The rows follow the text numbers, not the label numbers; each label still goes with the shape of
// its own number.
const text_row frame_54[] = {
    {114, "Label1", text_place::title_over, "Shape1"},
    {115, "Label6", text_place::title_over, "Shape6"},
    {116, "Label2", text_place::title_over, "Shape2"},
    {117, "Label5", text_place::title_over, "Shape5"},
    {118, "Label3", text_place::title_over, "Shape3"},
    {119, "Label4", text_place::title_over, "Shape4"},
};
// In the grid_header rows the two null pointers fill the unused references, and the last two
// numbers are column and row. Texts 122 to 124 therefore go to columns 0 to 2 of the top row of
// one grid, and 125 and 126 to columns 0 and 1 of the other.
const text_row frame_55[] = {
    {120, "Label1", text_place::title_over, "Shape1"},
    {121, "Label2", text_place::title_over, "Shape2"},
    {122, "hh_37000003h", text_place::grid_header, nullptr, nullptr, 0, 0},
    {123, "hh_37000003h", text_place::grid_header, nullptr, nullptr, 1, 0},
    {124, "hh_37000003h", text_place::grid_header, nullptr, nullptr, 2, 0},
    {125, "hh_37000005h", text_place::grid_header, nullptr, nullptr, 0, 0},
    {126, "hh_37000005h", text_place::grid_header, nullptr, nullptr, 1, 0},
    {127, "al_37000007a", text_place::caption},
};
const text_row frame_56[] = {
    {128, "Label1", text_place::title_over, "Shape1"},
    {129, "Label2", text_place::title_over, "Shape2"},
};
// The text becomes the form's own window title, so the component name of a form_caption row is not
// read.
const text_row frame_58[] = {
    {130, "", text_place::form_caption},
};
const text_row frame_59[] = {
    {131, "", text_place::form_caption},
};
const text_row frame_60[] = {
    {132, "", text_place::form_caption},
};
const text_row frame_61[] = {
    {133, "", text_place::form_caption},
};
const text_row frame_62[] = {
    {134, "", text_place::form_caption},
};
const text_row frame_63[] = {
    {135, "", text_place::form_caption},
};

// Both members only view static data, so the table neither owns nor copies rows.
struct form_rows { std::string_view form_kind; std::span<const text_row> rows; };

// A table takes effect only through its entry here, under the exact kind name the form passes. If
// a kind were entered twice, the first entry would win.
const form_rows forms[] = {
    {"TfrMain", main_window},
    {"Tfr_sekcja_20", frame_20},
    {"Tfr_sekcja_22", frame_22},
    {"Tfr_sekcja_24", frame_24},
    {"Tfr_sekcja_25", frame_25},
    {"Tfr_sekcja_26", frame_26},
    {"Tfr_sekcja_32", frame_32},
    {"Tfr_sekcja_33", frame_33},
    {"Tfr_sekcja_34", frame_34},
    {"Tfr_sekcja_35", frame_35},
    {"Tfr_sekcja_36", frame_36},
    {"Tfr_sekcja_37", frame_37},
    {"Tfr_sekcja_38", frame_38},
    {"Tfr_sekcja_39", frame_39},
    {"Tfr_sekcja_40", frame_40},
    {"Tfr_sekcja_41", frame_41},
    {"Tfr_sekcja_42", frame_42},
    {"Tfr_sekcja_42_stan", frame_42_stan},
    {"Tfr_sekcja_49", frame_49},
    {"Tfr_sekcja_50", frame_50},
    {"Tfr_sekcja_52", frame_52},
    {"Tfr_sekcja_53", frame_53},
    {"Tfr_sekcja_54", frame_54},
    {"Tfr_sekcja_55", frame_55},
    {"Tfr_sekcja_56", frame_56},
    {"Tfr_sekcja_58", frame_58},
    {"Tfr_sekcja_59", frame_59},
    {"Tfr_sekcja_60", frame_60},
    {"Tfr_sekcja_61", frame_61},
    {"Tfr_sekcja_62", frame_62},
    {"Tfr_sekcja_63", frame_63},
};

}

// A linear search with an exact, case-sensitive match. An unknown kind gives an empty span, so
// apply_language has no rows to walk; otherwise the span views an array that lives as long as the
// program.
std::span<const text_row> language_rows(std::string_view form_kind)
{
    for (const form_rows& f : forms)
        if (f.form_kind == form_kind) return f.rows;
    return {};
}
