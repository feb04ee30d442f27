// The picker of one settings set in a settings register file: the records listed by date and time.
#pragma once

#include "platform/forms.h"
#include "platform/layout.h"
#include "app/register_file.h"

#include <cstdint>
#include <span>
#include <string>

namespace platform {
class combo_box;
}

class TFopen_rej : public platform::form {
    Q_OBJECT
public:
    // Lists the scanned records (at least one) and preselects the first: on return the caller's offset,
    // size and label already hold the first record's values, and every choice in the list updates them.
    TFopen_rej(QWidget* owner, const register_scan& scan, std::uint64_t& offset, std::uint32_t& size,
               std::string& label);

    void ComboBox1Change(platform::combo_box& sender);

private:
    void choose(int index);
    const register_scan& scan_;
    std::uint64_t& offset_;
    std::uint32_t& size_;
    std::string& label_;
};

std::span<const platform::layout_row> register_picker_layout();
