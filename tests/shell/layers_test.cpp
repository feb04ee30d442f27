// The program's folders include one another one way, from the top of the house down: the application
// (app/), the screens, the screen framework (shell/, in layers of its own: the document window, frames,
// the answer dispatcher, the binding of controls, interface texts, built-in resources), our layer on Qt
// (platform/), the model. The tools (tools/: generators, fuzz targets, the review tool) stand above them
// all, so that nothing the program is built of reaches into a tool. A file may include the headers of
// its own layer and of lower ones; an include upwards would let a lower library call into one that
// links it, which the linker only notices once code is called. The model's own folders keep their order
// in tests/model/layers_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct layer {
    const char* folder;
    int height;
};

// Lowest first. A new folder of the framework gets its place here before anything may include it.
const layer house[] = {
    {"model", 0},
    {"platform", 1},
    {"shell/resources", 2},
    {"shell/texts", 3},
    {"shell/binding", 4},
    {"shell/dispatcher", 5},
    {"shell/frames", 6},
    {"shell/child", 7},
    {"screens", 8},
    {"app", 9},
    {"tools", 10},
};

// The height of the layer a path (a file's, or what an include names) lies in; none for a path outside
// the house (Qt, the tests' own headers).
std::optional<int> height_of(const std::string& path)
{
    for (const layer& l : house) {
        const std::string folder = std::string(l.folder) + "/";
        if (path.rfind(folder, 0) == 0)
            return l.height;
    }
    return std::nullopt;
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
    int files = 0;
    for (const char* top : {"model", "platform", "shell", "screens", "app", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            const std::string name = fs::relative(path, root).generic_string();
            const std::optional<int> own = height_of(name);
            if (!own) {   // a file of the framework outside its layers (directly in shell/, or in a new folder)
                ADD_FAILURE() << name << " lies in no layer";
                continue;
            }
            ++files;
            for (const std::string& header : includes_of(path)) {
                const bool framework = header.rfind("shell/", 0) == 0;
                const std::optional<int> included = height_of(header);
                EXPECT_TRUE(included || !framework) << name << " includes " << header << ", which lies in no layer";
                if (included)
                    EXPECT_LE(*included, *own) << name << " includes " << header << " from a higher layer";
            }
        }
    }
    EXPECT_GT(files, 400);
}
