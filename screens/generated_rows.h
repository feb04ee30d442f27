// Row tables made at program start for frames whose columns repeat one design (the four relay outputs,
// thresholds or totalisers side by side): each column is generated from the one design, never copied.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "model/sett.h"
#include "platform/layout.h"

class generated_rows {
public:
    // Adds a row; the table keeps its texts.
    void add(platform::component_kind kind, std::string name, std::string parent, int left, int top, int width,
             int height, int tab_order, std::string caption, std::string props);

    std::span<const platform::layout_row> rows() const { return rows_; }

private:
    const char* keep(std::string text);

    std::deque<std::string> texts_;   // stable addresses for the rows
    std::vector<platform::layout_row> rows_;
};

// The name of a bound control: its two kind letters, "_", the item id in hexadecimal and the kind letter
// ("dd" and item 32000103 give "dd_32000103d"); a caption ('l') or unit ('u') label is named for its
// control with that letter second ("dl_32000103d").
std::string bound_name(const char* kind, item_id id, char companion = 0);
