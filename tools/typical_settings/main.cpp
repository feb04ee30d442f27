// Writes the six typical settings files that the program keeps inside itself: for a TERVIN flowmeter,
// a KORVEX B flowmeter and an orifice plate, each first in metric and then in imperial units.
// STAND-IN(application configurator): until the model can configure the measurement applications, each
// file holds valid new settings of its unit system. Usage: k316_make_typical <output directory>
#include "model/sett.h"

#include <cstdio>
#include <string>

namespace {

struct typical_file {
    const char* name;
    settings_type type;
};

// In the order of the hidden menu items' tags 0 to 5.
constexpr typical_file files[] = {
    {"typical_0_tervin_metric.set", settings_type_metric},
    {"typical_1_tervin_imperial.set", settings_type_imperial},
    {"typical_2_korvex_b_metric.set", settings_type_metric},
    {"typical_3_korvex_b_imperial.set", settings_type_imperial},
    {"typical_4_orifice_metric.set", settings_type_metric},
    {"typical_5_orifice_imperial.set", settings_type_imperial},
};

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    select_device_language(1);
    for (const typical_file& f : files) {
        auto document = new_settings(f.type);
        if (!document) return 1;
        const byte_list bytes = document->save_file();
        const std::string path = std::string(argv[1]) + "/" + f.name;
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
    }
    return 0;
}
