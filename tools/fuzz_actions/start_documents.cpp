#include "tools/fuzz_actions/start_documents.h"

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/texts/device_texts.h"
#include "tools/fuzz_settings/repaired_file.h"

namespace {

const char* const typical_names[] = {"typical_0_tervin_metric",     "typical_1_tervin_imperial",
                                     "typical_2_korvex_b_metric",   "typical_3_korvex_b_imperial",
                                     "typical_4_orifice_metric",    "typical_5_orifice_imperial"};
std::vector<byte_list> typical_files;

byte_list read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return byte_list(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first bytes from here on start from a damaged file; those below, from a fixed start.
constexpr int first_damaged_kind = 160;

// A typical settings file with bytes of the input written over it where the input says, then every size
// and checksum made right again: a damaged file that the file's checks let through.
byte_list damaged_file(byte_reader& in)
{
    byte_list file = typical_files[static_cast<std::size_t>(in.below(static_cast<int>(typical_files.size())))];
    for (int writes = 1 + in.below(16); writes > 0 && !in.done(); --writes) {
        const std::size_t at = in.word() % file.size();
        const std::size_t run = 1 + in.below(4);
        for (std::size_t k = 0; k < run && at + k < file.size(); ++k) file[at + k] = in.byte();
    }
    return repaired_settings_file(file);
}

}  // namespace

bool load_start_documents()
{
    for (const char* name : typical_names) {
        typical_files.push_back(read_file(std::string(K316_SOURCE_DIR) + "/resources/typical/" + name + ".set"));
        if (typical_files.back().empty()) {
            std::fprintf(stderr, "cannot read the typical settings %s\n", name);
            return false;
        }
    }
    return true;
}

start_document open_start_document(byte_reader& in)
{
    start_document start;
    const int kind = in.byte();
    start.language = in.below(device_language_count);
    select_device_language(start.language);
    if (kind >= first_damaged_kind) {
        start.document = read_settings_file(damaged_file(in));
        count_checked_file(start.document == nullptr);
        return start;
    }
    start.fixed = kind % fixed_start_count;
    start.document = start.fixed < 2 ? new_settings(start.fixed == 0 ? settings_type_metric : settings_type_imperial)
                                     : read_settings_file(typical_files[static_cast<std::size_t>(start.fixed - 2)]);
    return start;
}
