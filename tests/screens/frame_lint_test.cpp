// Every frame and dialog that the screens register is built on new metric and imperial settings, in the
// wizard and in the editor, and checked against the name grammar and the model's fields of its section: a
// frame is linted as soon as it is registered.
#include <numeric>

#include "model/sett_fields.h"

#include "screens/screen_frames.h"
#include "tests/shell/support/frame_lint.h"
#include "tests/shell/support/screen_fixture.h"

TEST(FrameLint, EveryRegisteredFrameAndDialogBuildsAndKeepsTheNameGrammar)
{
    test_application();
    platform::scripted_services::installation ui;
    frame_registry registry;
    register_screen_frames(registry);
    const std::vector<std::string> faults = frame_lint::lint_registry(
        registry, [](int section, int field) { return !section_has_fields(section) || section_has_field(section, field); });
    EXPECT_TRUE(faults.empty()) << std::accumulate(faults.begin(), faults.end(), std::string(),
                                                   [](std::string all, const std::string& f) { return all + f + "\n"; });
}
