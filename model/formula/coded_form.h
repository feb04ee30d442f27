// The coded form of a formula, as the device stores it: a NUL-terminated byte string with one byte for
// every operator, function and process value, and the digits of number constants as they are typed.
//
//   "0".."9", "."   digits of a number constant
//   "*"             directly after a number: the exponent; a sign byte (1 plus, 2 minus) may follow,
//                   then one or two digits
//   1..10           operators (operator_table)
//   "(", ")", ","   grouping and argument separators
//   0x40..0x58      functions 12..36 (byte - 0x34); the opening parenthesis is implied
//   0x59..0x7F      constant of a main application: application k & 3, constant k >> 2 (k = byte - 0x59)
//   0x80..0xBD      process value 0..61 (byte - 0x80)
//
// Every other byte is refused by the parser.
#pragma once

#include <array>
#include <cstdint>

#include "model/formula/formula_environment.h"

constexpr std::uint8_t coded_exponent = '*';
constexpr std::uint8_t coded_exponent_plus = 1;
constexpr std::uint8_t coded_exponent_minus = 2;
constexpr std::uint8_t coded_first_function = 0x40;
constexpr std::uint8_t coded_function_offset = 0x34;
constexpr std::uint8_t coded_sqrt = 'B';   // function 14
constexpr std::uint8_t coded_first_quantity = 0x59;
constexpr std::uint8_t coded_last_quantity = 0x7F;
constexpr std::uint8_t coded_first_value = 0x80;

// The longest coded form that is parsed. The formula pool holds at most 249 bytes, so no stored or
// typed formula comes near it; it keeps the recursion of parse and check shallow for any bytes at all.
constexpr std::size_t formula_coded_limit = 512;

// Node operator codes: 0..11 made from operators, 12..36 functions.
enum node_operator : std::uint8_t {
    node_unary_plus = 0,
    node_unary_minus = 1,
    node_plus = 2,
    node_minus = 3,
    node_multiply = 4,
    node_divide = 5,
    node_less = 6,
    node_greater = 7,
    node_not = 8,
    node_and = 9,
    node_or = 10,
    node_or_second = 11,       // the second logical operator of precedence 1
    node_choose = 12,          // first operand logical: the second operand when true, else the third
    node_logical_choose = 13,  // three logical operands
    node_sqrt = 14,
    node_first_physical = 15,  // 15..36: water, steam, user media and flow elements
    node_saturation_temperature = 15,
    node_saturation_pressure = 16,
    node_first_density_pt = 17,      // 17..24: density (odd) and enthalpy (even) of pressure, temperature
    node_first_density_t = 25,       // 25..30: density (odd) and enthalpy (even) of temperature
    node_first_flow_element = 31,    // 31..36: mass flow of dp, density, pressure, temperature
    node_last = 36,
};
constexpr int node_operator_count = node_last + 1;

// An operator byte (1..10) of the coded form: its precedence as a unary and as a binary operator
// (0: not allowed) and the node operator the parser makes of it.
struct coded_operator {
    std::uint8_t unary_precedence;
    std::uint8_t binary_precedence;
    std::uint8_t unary_node;
    std::uint8_t binary_node;
    char text;   // the text form of operators 1..4; 0: none
};
constexpr std::uint8_t coded_operator_count = 10;
constexpr std::array<coded_operator, coded_operator_count + 1> operator_table = {{
    {0, 0, 0, 0, 0},                                  // 0 ends the text
    {6, 4, node_unary_plus, node_plus, '+'},          // 1
    {6, 4, node_unary_minus, node_minus, '-'},        // 2
    {0, 5, 0, node_multiply, '*'},                    // 3
    {0, 5, 0, node_divide, '/'},                      // 4
    {0, 3, 0, node_less, 0},                          // 5
    {0, 3, 0, node_greater, 0},                       // 6
    {2, 0, node_not, 0, 0},                           // 7
    {0, 2, 0, node_and, 0},                           // 8
    {0, 1, 0, node_or, 0},                            // 9
    {0, 1, 0, node_or_second, 0},                     // 10
}};

// What a node operator takes and gives.
struct node_descriptor {
    std::uint8_t operands;
    std::uint8_t logical_operands;   // bit i: operand i is logical
    bool logical_result;
};

constexpr node_descriptor describe_node(int code)
{
    switch (code) {
    case node_unary_plus:
    case node_unary_minus:
    case node_sqrt: return {1, 0, false};
    case node_plus:
    case node_minus:
    case node_multiply:
    case node_divide: return {2, 0, false};
    case node_less:
    case node_greater: return {2, 0, true};
    case node_not: return {1, 1, true};
    case node_and:
    case node_or:
    case node_or_second: return {2, 3, true};
    case node_choose: return {3, 1, false};
    case node_logical_choose: return {3, 7, true};
    case node_saturation_temperature:
    case node_saturation_pressure: return {1, 0, false};
    default: break;
    }
    if (code >= node_first_density_pt && code < node_first_density_t) return {2, 0, false};
    if (code >= node_first_density_t && code < node_first_flow_element) return {1, 0, false};
    return {4, 0, false};   // the flow elements
}

inline bool is_coded_digit(std::uint8_t c) { return c >= '0' && c <= '9'; }
