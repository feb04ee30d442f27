// Layout rows made by a function rather than written out, for frames whose columns repeat one design:
// the twin columns of the systems screens (A, B, C and X, Y, Z are one column made three times), the
// reference conditions block of frames 24 to 26, the four relay outputs, thresholds or totalisers side
// by side. Each column is generated from the one design, never copied. The table keeps the texts its rows
// point to.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/sett.h"
#include "platform/layout.h"

class generated_rows {
public:
    generated_rows() = default;
    // Moving keeps the texts where they are (a deque hands over its blocks); a copy would not.
    generated_rows(generated_rows&&) = default;
    generated_rows(const generated_rows&) = delete;
    generated_rows& operator=(const generated_rows&) = delete;

    // Adds a row standing on the frame itself.
    void add(platform::component_kind kind, std::string name, int left, int top, int width, int height,
             int tab_order, std::string caption = {}, std::string props = {});
    // Adds a row standing on the component `parent` ("" the frame).
    void add(platform::component_kind kind, std::string name, std::string parent, int left, int top, int width,
             int height, int tab_order, std::string caption, std::string props);

    operator std::span<const platform::layout_row>() const { return rows_; }
    std::span<const platform::layout_row> rows() const { return rows_; }

private:
    const char* keep(std::string text);

    std::deque<std::string> texts_;   // a deque never moves what it holds
    std::vector<platform::layout_row> rows_;
};

// A bound control's name: its kind letter twice, "_", the item id in eight hexadecimal digits and the
// kind letter again ('e': "ee_14000103e").
std::string control_name(char kind, item_id id);
// A companion label's name: the kind letter, `which` ('l' caption, 'u' unit), then as the control's.
std::string companion_name(char kind, char which, item_id id);
// The names of a control and its companion of a panel that several sections share: "ss" stands for the
// section, which the panel puts in place when it is built ("ee_ss000005e").
std::string panel_name(char kind, std::uint8_t field);
std::string panel_companion(char kind, char which, std::uint8_t field);

// One column of a screen of three twin columns: adds the rows of the system `instance` (1, 2, 3) whose
// column starts at `x`.
using column_maker = std::function<void(generated_rows& rows, int x, int instance)>;

// The rows of three twin columns, left to right, each made by `column` at its left edge.
void add_twin_columns(generated_rows& rows, const std::array<int, 3>& lefts, const column_maker& column);
