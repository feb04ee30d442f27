#include "tools/fuzz_actions/start_documents.h"

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/texts/device_texts.h"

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
    start.fixed = in.below(fixed_start_count);
    start.language = in.below(device_language_count);
    select_device_language(start.language);
    start.document = start.fixed < 2 ? new_settings(start.fixed == 0 ? settings_type_metric : settings_type_imperial)
                                     : read_settings_file(typical_files[static_cast<std::size_t>(start.fixed - 2)]);
    return start;
}
