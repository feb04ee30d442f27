// Every stand-in of the sources (a group that keeps only its image bytes, an empty body, a null hook, a
// helper without a caller) carries one tag naming the group it waits for: "STAND-IN(" then the group's
// name. The number of tags in each top-level folder is kept here, so that nothing pending looks
// finished: replacing a stand-in removes its tag and lowers its folder's number, adding one raises it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct kept_count {
    const char* folder;
    int tags;
};

const kept_count kept_counts[] = {
    {"model", 0},
    {"platform", 0},
    {"shell", 0},
    {"screens", 0},
    {"app", 0},
    {"tools", 0},
};

int count_tags(const fs::path& folder)
{
    static const std::string tag = "STAND-IN(";
    int count = 0;
    if (!fs::exists(folder)) return 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + tag.size())) ++count;
    }
    return count;
}

}  // namespace

TEST(StandIns, EachFolderHoldsTheKeptNumberOfTags)
{
    for (const kept_count& kept : kept_counts) {
        const int found = count_tags(fs::path(K316_SOURCE_DIR) / kept.folder);
        EXPECT_EQ(found, kept.tags) << kept.folder << ": " << found << " stand-in tags found, " << kept.tags
                                    << " kept in this test";
    }
}
