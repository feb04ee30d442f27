// What Save would write of a document, asked without counting the document as saved: a walk looks at the
// bytes after every step, and the user's own saves must still decide whether closing asks.
#pragma once

#include <string>

#include "model/document/sett_qr7.h"
#include "tests/model/saved_report.h"

inline byte_list saved_bytes(sett_qr7& d)
{
    const auto changes = d.changes();
    byte_list bytes = d.save_file();
    d.set_changes(changes);
    return bytes;
}

// Empty when the report beside the saved bytes says what they say (report_matches_saved_file), else what
// differs.
inline std::string saved_report_problem(sett_qr7& d)
{
    const auto changes = d.changes();
    const testing::AssertionResult matches = report_matches_saved_file(d);
    d.set_changes(changes);
    return matches ? std::string() : std::string(matches.message());
}
