// The model's folders include one another in one direction only. Each folder has a layer; a file may
// include the headers of its own folder and of folders in lower layers, and everyone may include the
// document's interface at the model's root (sett.h, and the message presenter behind it). Folders of one
// layer do not include one another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers, lowest first. A new folder gets its place here before anything may include it.
const std::map<std::string, int> layer_of_folder = {
    // The leaves.
    {"texts", 0}, {"steam", 0},   // device texts and the display character set; water and steam properties
    {"lcd", 1},                   // the LCD preview, drawn with the device texts' fonts
    {"file", 1},                  // the settings file and the stored settings
    {"units", 2},                 // physical units and the unit set
    {"formula", 3},               // the formula language and formula trees
    // The parameter tree, from its framework and the context it sees of the document up to the root.
    {"tree", 4},
    {"params", 5},                // the option and number kinds
    {"values", 6},                // process values and their leaves
    {"functions", 7},             // relay and current outputs, thresholds, totalisers: the relay selector
    {"display", 7},               // the display screens and display settings
    {"archives", 7},              // the archives and their lists of values and totalisers, which the
                                  // communication settings' report holds too
    {"inputs", 8},                // the measurement inputs (their reactions hold relay selectors) and the
                                  // input assignment, whose lines the applications hold
    {"communication", 8},         // the RS-485 and Ethernet ports and the text messages
    {"applications", 9},
    {"admin", 9},                 // the administration tree (users, rights, protected commands) and its pop-up,
                                  // which stores the website password into the Ethernet port
    {"root", 10},                 // the settings tree: the root's assembly and the document's two trees
    {"document", 11},
    {"screen", 12},               // the screen engine
};
constexpr int boundary_layer = -1;   // the files at the model's root

struct include_line {
    std::string file;
    int line;
    std::string target;
};

// The folder of a path below model/, "" for the model's root.
std::string folder_of(const fs::path& relative)
{
    auto part = relative.begin();
    const std::string first = part->string();
    return ++part == relative.end() ? std::string() : first;
}

int layer_of(const std::string& folder)
{
    if (folder.empty()) return boundary_layer;
    const auto found = layer_of_folder.find(folder);
    return found == layer_of_folder.end() ? -2 : found->second;
}

}  // namespace

TEST(ModelLayers, EveryIncludeGoesToTheSameFolderOrALowerLayer)
{
    const fs::path model = fs::path(K316_SOURCE_DIR) / "model";
    const std::regex include(R"(^\s*#\s*include\s*"model/([^"]+)\")");
    std::vector<include_line> upward;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(model)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        ++files;
        const fs::path relative = fs::relative(entry.path(), model);
        const std::string folder = folder_of(relative);
        ASSERT_NE(layer_of(folder), -2) << "model/" << folder << " has no layer: give it one in this test";
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, include)) continue;
            const std::string target_folder = folder_of(fs::path(match[1].str()));
            if (target_folder == folder) continue;
            const int target_layer = layer_of(target_folder);
            if (target_layer == boundary_layer || (target_layer >= 0 && target_layer < layer_of(folder))) continue;
            upward.push_back({relative.string(), line, match[1].str()});
        }
    }
    EXPECT_GT(files, 100);
    for (const include_line& i : upward)
        ADD_FAILURE() << "model/" << i.file << ":" << i.line << " includes model/" << i.target
                      << ", which is not below its own layer";
}
