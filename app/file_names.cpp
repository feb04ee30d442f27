/*
 * Splits paths and compares extensions without touching the disk. The views returned point into
 * the caller's path, which must outlive them.
 */
#include "app/file_names.h"

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds ASCII letters only; other bytes must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}

std::string_view file_name(std::string_view path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view file_extension(std::string_view path)
{
    std::string_view name = file_name(path);
    std::size_t dot = name.rfind('.');
    // A leading dot counts too: the name ".dat" is all extension.
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string report_path(std::string_view settings_path)
{
    std::string_view ext = file_extension(settings_path);
    std::string report(settings_path);
    // The extension is the path's tail, so shortening removes exactly it: "a/x.set" gives
    // "a/x.txt", "x.TXT" gives "x.TXT.txt".
    if (!ext.empty() && !same_ignoring_case(ext, ".txt")) report.resize(report.size() - ext.size());
    return report + ".txt";
}

bool is_register_path(std::string_view path) { return same_ignoring_case(file_extension(path), ".dat"); }
