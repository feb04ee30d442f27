// The items a recording document was asked with query_item since its log was last taken, in order (the
// refresh order of a frame).
#pragma once

#include <string>
#include <vector>

#include "tests/shell/support/recording_sett.h"

inline std::vector<std::string> queried_items(recording_sett& doc)
{
    std::vector<std::string> ids;
    for (const std::string& line : doc.take())
        if (line.rfind("query_item ", 0) == 0)
            ids.push_back(line.substr(11));
    return ids;
}
