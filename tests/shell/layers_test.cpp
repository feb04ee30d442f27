// The windows' layers link one way: the platform, the shell's framework (the folders below shell/), the
// screens, the shell's application (the files directly in shell/). An include against that order would
// let a lower library call into one that links it, which the linker only notices once code is called.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the include names: the application is the header files directly in shell/.
bool is_application(const std::string& header)
{
    return header.rfind("shell/", 0) == 0 && header.find('/', 6) == std::string::npos;
}

std::vector<std::string> includes_of(const fs::path& file)
{
    static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> result;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, include_line))
            result.push_back(match[1]);
    return result;
}

}  // namespace

TEST(Layers, IncludesGoOnlyTowardsLowerLayers)
{
    const fs::path root = K316_SOURCE_DIR;
    struct layer {
        const char* folder;
        bool own_top_files;   // the folder's own files count (false: only its sub-folders)
        std::function<bool(const std::string&)> refused;
    } layers[] = {
        {"platform", true,
         [](const std::string& h) { return h.rfind("shell/", 0) == 0 || h.rfind("screens/", 0) == 0; }},
        {"shell", false, [](const std::string& h) { return h.rfind("screens/", 0) == 0 || is_application(h); }},
        {"screens", true, [](const std::string& h) { return is_application(h); }},
    };
    int files = 0;
    for (const layer& l : layers) {
        for (const auto& entry : fs::recursive_directory_iterator(root / l.folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            if (!l.own_top_files && path.parent_path() == root / l.folder)
                continue;
            ++files;
            for (const std::string& header : includes_of(path))
                EXPECT_FALSE(l.refused(header)) << fs::relative(path, root).string() << " includes " << header;
        }
    }
    EXPECT_GT(files, 20);
}
