// The metric and imperial unit tables. Texts are in the display character set: 0xB3 is the
// superscript 3, 0xF4 the degree sign, and "`R" stands for the ohm sign.
#include "model/units/unit_table.h"

namespace {

// Holds the two constant unit tables and hands out one shared lookup object for each. A row gives
// a unit's dimensions, kind, offset class and scale, from which a unit record and its conversions
// are made. The lookups scan rows in table order and answer with a row index, so the order of rows
// is part of the behaviour and not just layout. The metric table is offered to the user whole,
// while the imperial one ends in a tail that user lookups must not reach. The accessors at the end
// set that boundary through the count they pass to the constructor.
constexpr unit_entry metric_entries[] = {
    {{0, 0, 0, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, false, ""},  // 0
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 1.0f, false, "W"},  // 1
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 1000.0f, true, "kW"},  // 2
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 1000000.0f, false, "MW"},  // 3
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 1e+09f, false, "GW"},  // 4
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 0.277777791f, false, "kJ/h"},  // 5
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 277.777771f, false, "MJ/h"},  // 6
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 277777.781f, false, "GJ/h"},  // 7
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 1000.0f, false, "kJ"},  // 8
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 1000000.0f, false, "MJ"},  // 9
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 1e+09f, false, "GJ"},  // 10
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 3600000.0f, false, "kWh"},  // 11
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 3.6e+09f, false, "MWh"},  // 12
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 0.00100000005f, false, "g/s"},  // 13
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 1.0f, false, "kg/s"},  // 14
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 0.000277777785f, true, "kg/h"},  // 15
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 0.277777791f, false, "t/h"},  // 16
    {{0, 1, 0, 0, 0}, unit_kind_none, unit_offset_none, 0.00100000005f, false, "g"},  // 17
    {{0, 1, 0, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "kg"},  // 18
    {{0, 1, 0, 0, 0}, unit_kind_none, unit_offset_none, 1000.0f, false, "t"},  // 19
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 9.99999997e-07f, false, "cm\xB3/s"},  // 20
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 0.00100000005f, false, "dm\xB3/s"},  // 21
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 1.0f, false, "m\xB3/s"},  // 22
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 0.00100000005f, false, "l/s"},  // 23
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 2.77777773e-10f, false, "cm\xB3/h"},  // 24
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 2.77777758e-07f, false, "dm\xB3/h"},  // 25
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 0.000277777785f, true, "m\xB3/h"},  // 26
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 2.77777758e-07f, false, "l/h"},  // 27
    {{0, 0, 3, 0, 0}, unit_kind_none, unit_offset_none, 9.99999997e-07f, false, "cm\xB3"},  // 28
    {{0, 0, 3, 0, 0}, unit_kind_none, unit_offset_none, 0.00100000005f, false, "dm\xB3"},  // 29
    {{0, 0, 3, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "m\xB3"},  // 30
    {{0, 0, 3, 0, 0}, unit_kind_none, unit_offset_none, 0.00100000005f, false, "l"},  // 31
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_none, 1000.0f, false, "kPa|a"},  // 32
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_none, 1000000.0f, true, "MPa|a"},  // 33
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_none, 100000.0f, false, "bar|a"},  // 34
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_none, 98066.5f, false, "ksc|a"},  // 35
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_gauge, 1000.0f, false, "kPa|g"},  // 36
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_gauge, 1000000.0f, false, "MPa|g"},  // 37
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_gauge, 100000.0f, false, "bar|g"},  // 38
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_gauge, 98066.5f, false, "ksc|g"},  // 39
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 1.0f, false, "Pa"},  // 40
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 1000.0f, true, "kPa"},  // 41
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 1000000.0f, false, "MPa"},  // 42
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 100.0f, false, "mbar"},  // 43
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 100000.0f, false, "bar"},  // 44
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 98066.5f, false, "ksc"},  // 45
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 249.089996f, false, "inAq"},  // 46
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "Pa"},  // 47
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 1000.0f, false, "kPa"},  // 48
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 1000000.0f, false, "MPa"},  // 49
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 100.0f, false, "mbar"},  // 50
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 100000.0f, false, "bar"},  // 51
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 98066.5f, false, "ksc"},  // 52
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 249.089996f, false, "inAq"},  // 53
    {{0, 0, 0, 1, 0}, unit_kind_difference, unit_offset_none, 1.0f, true, "K"},  // 54
    {{0, 0, 0, 1, 0}, unit_kind_difference, unit_offset_none, 1.0f, false, "\xF4" "C"},  // 55
    {{0, 0, 0, 1, 0}, unit_kind_absolute, unit_offset_temperature, 1.0f, true, "\xF4" "C"},  // 56
    {{0, 0, 0, 1, 0}, unit_kind_absolute, unit_offset_none, 1.0f, false, "K"},  // 57
    {{0, 0, 0, 1, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "K"},  // 58
    {{-2, 0, 2, 0, 0}, unit_kind_none, unit_offset_none, 1000.0f, false, "kJ/kg"},  // 59
    {{0, 1, -3, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, true, "kg/m\xB3"},  // 60
    {{0, 1, -3, 0, 0}, unit_kind_none, unit_offset_none, 1000.0f, false, "g/cm\xB3"},  // 61
    {{0, -1, 3, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "m\xB3/kg"},  // 62
    {{-2, 1, -1, -1, 0}, unit_kind_none, unit_offset_none, 1000000.0f, false, "MJ/m\xB3K"},  // 63
    {{-1, 0, 0, 0, 0}, unit_kind_none, unit_offset_rate, 1.0f, false, "Hz"},  // 64
    {{-1, 0, 0, 0, 0}, unit_kind_none, unit_offset_rate, 1000.0f, false, "kHz"},  // 65
    {{-3, 1, 2, 0, -2}, unit_kind_none, unit_offset_none, 1.0f, false, "`R"},  // 66
    {{0, 0, 1, 0, 0}, unit_kind_none, unit_offset_none, 0.00100000005f, false, "mm"},  // 67
    {{0, 0, 0, -1, 0}, unit_kind_none, unit_offset_none, 9.99999997e-07f, false, "ppm/K"},  // 68
    {{0, 0, 0, 0, 1}, unit_kind_none, unit_offset_none, 0.00100000005f, false, "mA"},  // 69
    {{2, 0, -2, 1, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "Kss/mm"},  // 70
    {{0, -1, 3, 0, 5}, unit_kind_none, unit_offset_none, 1.0f, false, "Nm\xB3/kg"},  // 71
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 0.00100000005f, false, "Ndm\xB3/s"},  // 72
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 1.0f, false, "Nm\xB3/s"},  // 73
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 0.00100000005f, false, "Nl/s"},  // 74
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 2.77777787e-07f, false, "Ndm\xB3/h"},  // 75
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 0.000277777785f, true, "Nm\xB3/h"},  // 76
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 2.77777787e-07f, false, "Nl/h"},  // 77
    {{0, 0, 3, 0, 5}, unit_kind_none, unit_offset_none, 0.00100000005f, false, "Ndm\xB3"},  // 78
    {{0, 0, 3, 0, 5}, unit_kind_none, unit_offset_none, 1.0f, false, "Nm\xB3"},  // 79
    {{0, 0, 3, 0, 5}, unit_kind_none, unit_offset_none, 0.00100000005f, false, "Nl"},  // 80
    {{0, 0, 0, 0, 6}, unit_kind_none, unit_offset_none, 1.0f, false, "imp"},  // 81
    {{0, 0, 0, 0, 7}, unit_kind_none, unit_offset_none, 1.0f, false, "%"},  // 82
    {{0, 0, 0, 0, 8}, unit_kind_none, unit_offset_none, 1.0f, false, "s"},  // 83
    {{0, 0, 0, 0, 9}, unit_kind_none, unit_offset_none, 1.0f, false, "B"},  // 84
    {{0, 0, 0, 0, 10}, unit_kind_none, unit_offset_none, 1.0f, false, "ms"},  // 85
};

// Entries 76 to 84 are base units for internal conversions; the user is offered 0 to 75.
constexpr unit_entry imperial_entries[] = {
    {{0, 0, 0, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, false, ""},  // 0
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 1055.05603f, true, "Btu/s"},  // 1
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 1055056.0f, false, "kBtu/s"},  // 2
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 4.18400002f, false, "cal/s"},  // 3
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 4184.0f, false, "kcal/s"},  // 4
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 0.293071121f, false, "Btu/h"},  // 5
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 293.071106f, false, "kBtu/h"},  // 6
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 293071.125f, false, "MBtu/h"},  // 7
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 1.16222227f, false, "kcal/h"},  // 8
    {{-3, 1, 2, 0, 0}, unit_kind_none, unit_offset_rate, 1162.22217f, false, "Mcal/h"},  // 9
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 1055.05603f, false, "Btu"},  // 10
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 1055056.0f, false, "kBtu"},  // 11
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 1.055056e+09f, false, "MBtu"},  // 12
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 4184.0f, false, "kcal"},  // 13
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 4184000.0f, false, "Mcal"},  // 14
    {{-2, 1, 2, 0, 0}, unit_kind_none, unit_offset_none, 4.184e+09f, false, "Gcal"},  // 15
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 0.45359236f, false, "lb/s"},  // 16
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 0.000125997874f, true, "lb/h"},  // 17
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 0.251995772f, false, "ton/h"},  // 18
    {{0, 1, 0, 0, 0}, unit_kind_none, unit_offset_none, 0.45359236f, false, "lb"},  // 19
    {{0, 1, 0, 0, 0}, unit_kind_none, unit_offset_none, 907.184753f, false, "ton"},  // 20
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 1.63870645e-05f, false, "in\xB3/s"},  // 21
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 0.0283168461f, false, "ft\xB3/s"},  // 22
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 0.00378541206f, true, "gal/s"},  // 23
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 0.115627103f, false, "dbbl/s"},  // 24
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 4.55196236e-09f, false, "in\xB3/h"},  // 25
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 7.86579039e-06f, false, "ft\xB3/h"},  // 26
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 1.05150332e-06f, false, "gal/h"},  // 27
    {{-1, 0, 3, 0, 0}, unit_kind_none, unit_offset_rate, 3.2118638e-05f, false, "dbbl/h"},  // 28
    {{0, 0, 3, 0, 0}, unit_kind_none, unit_offset_none, 1.63870645e-05f, false, "in\xB3"},  // 29
    {{0, 0, 3, 0, 0}, unit_kind_none, unit_offset_none, 0.0283168461f, false, "ft\xB3"},  // 30
    {{0, 0, 3, 0, 0}, unit_kind_none, unit_offset_none, 0.00378541206f, false, "gal"},  // 31
    {{0, 0, 3, 0, 0}, unit_kind_none, unit_offset_none, 0.115627103f, false, "dbbl"},  // 32
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_none, 6894.75732f, false, "psi|a"},  // 33
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_none, 133.322403f, false, "Torr|a"},  // 34
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_none, 101325.0f, true, "atm|a"},  // 35
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_gauge, 6894.75732f, false, "psi|g"},  // 36
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_gauge, 133.322403f, false, "Torr|g"},  // 37
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_gauge, 101325.0f, false, "atm|g"},  // 38
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 6894.75732f, true, "psi"},  // 39
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 133.322403f, false, "Torr"},  // 40
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 101325.0f, false, "atm"},  // 41
    {{-2, 1, -1, 0, 0}, unit_kind_difference, unit_offset_none, 249.089996f, false, "inAq"},  // 42
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 6894.75732f, false, "psi"},  // 43
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 133.322403f, false, "Torr"},  // 44
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 101325.0f, false, "atm"},  // 45
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 249.089996f, false, "inAq"},  // 46
    {{0, 0, 0, 1, 0}, unit_kind_difference, unit_offset_none, 0.555555582f, false, "\xF4" "F"},  // 47
    {{0, 0, 0, 1, 0}, unit_kind_difference, unit_offset_none, 0.555555582f, true, "\xF4R"},  // 48
    {{0, 0, 0, 1, 0}, unit_kind_absolute, unit_offset_temperature, 0.555555582f, true, "\xF4" "F"},  // 49
    {{0, 0, 0, 1, 0}, unit_kind_absolute, unit_offset_none, 0.555555582f, false, "\xF4R"},  // 50
    {{0, 0, 0, 1, 0}, unit_kind_none, unit_offset_none, 0.555555582f, false, "\xF4R"},  // 51
    {{-2, 0, 2, 0, 0}, unit_kind_none, unit_offset_none, 2326.00024f, false, "Btu/lb"},  // 52
    {{0, 1, -3, 0, 0}, unit_kind_none, unit_offset_none, 16.0184631f, false, "lb/ft\xB3"},  // 53
    {{0, -1, 3, 0, 0}, unit_kind_none, unit_offset_none, 0.0624279603f, false, "ft\xB3/lb"},  // 54
    {{-2, 1, -1, -1, 0}, unit_kind_none, unit_offset_none, 67066.1094f, false, "Btu/ft\xB3R"},  // 55
    {{-1, 0, 0, 0, 0}, unit_kind_none, unit_offset_rate, 1.0f, false, "Hz"},  // 56
    {{-1, 0, 0, 0, 0}, unit_kind_none, unit_offset_rate, 1000.0f, false, "kHz"},  // 57
    {{-3, 1, 2, 0, -2}, unit_kind_none, unit_offset_none, 1.0f, false, "`R"},  // 58
    {{0, 0, 1, 0, 0}, unit_kind_none, unit_offset_none, 0.0253999997f, false, "in"},  // 59
    {{0, 0, 0, -1, 0}, unit_kind_none, unit_offset_none, 1.79999995e-06f, false, "ppm/\xF4" "F"},  // 60
    {{0, 0, 0, 0, 1}, unit_kind_none, unit_offset_none, 0.00100000005f, false, "mA"},  // 61
    {{2, 0, -2, 1, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "Kss/mm"},  // 62
    {{0, -1, 3, 0, 5}, unit_kind_none, unit_offset_none, 1.0f, false, "Nm\xB3/kg"},  // 63
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 0.0283168461f, false, "scf/s"},  // 64
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 28.3168468f, false, "mcf/s"},  // 65
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 0.000471947453f, true, "scfm"},  // 66
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 7.86579039e-06f, false, "scf/h"},  // 67
    {{-1, 0, 3, 0, 5}, unit_kind_none, unit_offset_rate, 0.00786579028f, false, "mcf/h"},  // 68
    {{0, 0, 3, 0, 5}, unit_kind_none, unit_offset_none, 0.0283168461f, false, "scf"},  // 69
    {{0, 0, 3, 0, 5}, unit_kind_none, unit_offset_none, 28.3168468f, false, "mcf"},  // 70
    {{0, 0, 0, 0, 6}, unit_kind_none, unit_offset_none, 1.0f, false, "imp"},  // 71
    {{0, 0, 0, 0, 7}, unit_kind_none, unit_offset_none, 1.0f, false, "%"},  // 72
    {{0, 0, 0, 0, 8}, unit_kind_none, unit_offset_none, 1.0f, false, "s"},  // 73
    {{0, 0, 0, 0, 9}, unit_kind_none, unit_offset_none, 1.0f, false, "B"},  // 74
    {{0, 0, 0, 0, 10}, unit_kind_none, unit_offset_none, 1.0f, false, "ms"},  // 75
    {{0, 0, 0, 1, 0}, unit_kind_absolute, unit_offset_temperature, 1.0f, false, "\xF4" "C"},  // 76
    {{-2, 1, -1, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "Pa"},  // 77
    {{0, 0, 0, 1, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "K"},  // 78
    {{-2, 1, -1, 0, 0}, unit_kind_absolute, unit_offset_none, 1000.0f, false, "kPa|a"},  // 79
    {{-2, 0, 2, 0, 0}, unit_kind_none, unit_offset_none, 1000.0f, false, "kJ/kg"},  // 80
    {{0, 1, -3, 0, 0}, unit_kind_none, unit_offset_none, 1.0f, false, "kg/m\xB3"},  // 81
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 1.0f, false, "kg/s"},  // 82
    {{-1, 1, 0, 0, 0}, unit_kind_none, unit_offset_rate, 0.000277777785f, true, "kg/h"},  // 83
    {{0, -1, 3, 0, 5}, unit_kind_none, unit_offset_none, 1.0f, false, "Nm\xB3/kg"},  // 84
};

// The accessor below repeats this number as its count of offered units, so a row added to the
// table stops the build here as a reminder to raise both. If just this number were raised to 87,
// the new last row, index 86, would be inside size() but outside count(), and the user would not
// be offered it. Indexes have to stay below 255, which is the value for a unit that was not found.
static_assert(std::size(metric_entries) == 86);
// This checks the total alone: 76 offered rows and 9 base units. It cannot tell on which side of
// the boundary a row was added. A new user unit must go before the first base unit and raises both
// 85 here and 76 in the accessor. A new base unit goes after it and raises just the 85. Either way
// the rows behind an insertion move up by one index.
static_assert(std::size(imperial_entries) == 85);

}  // namespace

// An index has meaning just together with the table it came from: row 33 is "MPa|a" here and
// "psi|a" in the imperial table. Code that changes the settings has to look a unit up again by its
// record or dimensions and cannot carry the number over.
const unit_table& unit_table::metric()
{
    // The object is built at the first call, so it is ready even when the initialiser of a static
    // object in another source file asks for it. It holds a span over the rows and not a copy,
    // which works because the array and its string literals last as long as the program. The count
    // equals the array length, so there is no internal tail here.
    static const unit_table table(metric_entries, 86, false);
    return table;
}

// The caller gets a reference to one lasting object, as with the metric table, and may keep it.
// The lookups by record and by dimensions see the offered rows alone, so a record of 1 kg/s is
// matched to "lb/s" at row 16, the first with its exponents, and not to the "kg/s" at row 82.
const unit_table& unit_table::imperial()
{
    // The 76 is the index of the first base unit, so row 75 is the last one offered. If it were
    // too large, base units would show up among the user's choices; if too small, the last user
    // units would vanish. The boundary also keeps the default flag of "kg/h" at row 83 without
    // effect: the default mass flow is found at row 17, "lb/h". The true argument marks imperial
    // settings, under which a user search for "kPa" becomes one for "atm" and ends at row 45.
    static const unit_table table(imperial_entries, 76, true);
    return table;
}
