/*
 * Looks versions up in a fixed table whose first row is also the one written, so a row inserted
 * before it changes the written version.
 */
#include "model/file/version_table.h"

#include "model/file/file_layout.h"

namespace {

constexpr version_row rows[] = {
    {"K316 v0.08", 0, 82, image_file_size, format_type_settings},
};

}  // namespace

std::span<const version_row> version_table() { return rows; }

const version_row* find_version(std::string_view version)
{
    for (const version_row& row : rows)
        if (row.version == version) return &row;
    return nullptr;
}

const version_row& written_version() { return rows[0]; }
