// The document a run of the action target starts from and its device language, chosen by the input's
// first bytes: new metric or imperial settings, a typical settings file, or a typical file damaged by the
// input with its checksums made right again (which may be refused).
#pragma once

#include <memory>

#include "model/sett.h"
#include "tools/fuzz_actions/byte_reader.h"

// New metric and imperial settings, then the six typical settings files.
constexpr int fixed_start_count = 8;

struct start_document {
    std::unique_ptr<sett> document;   // none when a damaged file is refused
    int fixed = -1;   // which of the fixed starts, the same in every run that opens it; -1 for a damaged file
    int language = 0;
};

// Reads the typical settings files from the source tree; false when one is missing.
bool load_start_documents();
// Selects the language, then opens the document in it.
start_document open_start_document(byte_reader& in);
