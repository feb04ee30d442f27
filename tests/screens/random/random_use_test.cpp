// Random use of every screen and dialog through the real main window (window_walk.h), from new metric and
// imperial settings and from each typical settings file, with the promises checked after every step: no
// modal window or pop-up of the model left open, no diagnostic or unexpected error shown, the undo ring
// holding the present settings, a cancelled dialog leaving the settings as they were before it opened,
// undo back to a start giving the start's bytes (and redo the present's), the relays' counters equal to a
// recount, a saved file and its report what the document says, and the report beside the saved bytes
// equal to that of the document read back from them.
//
// The test command walks 1,000 steps, 125 from each first document. 100,000 steps, in the sanitizer build
// of the test command (build/test) or any other, with another seed:
//
//     K316_RANDOM_STEPS=12500 K316_RANDOM_SEED=7 QT_QPA_PLATFORM=offscreen \
//         build/test/tests/test_screens_random --gtest_filter='FirstDocuments/RandomUse.*'
//
// K316_RANDOM_SUMMARY=1 prints what each walk reached (screens, dialogs, questions and their answers);
// K316_RANDOM_TRAIL=n keeps the last n actions for a fault's report (40 unless set). A walk is the same
// for the same seed, so a fault comes again with its seed and the walk's first document.
#include "tests/app/shell_session.h"

#include <QApplication>

#include <iostream>

#include "screens/screen_frames.h"
#include "shell/child/registries.h"
#include "tests/screens/random/window_walk.h"

namespace {

int environment_number(const char* name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : otherwise;
}

const char* const first_documents[] = {"NewMetric", "NewImperial", "TypicalTervinMetric", "TypicalTervinImperial",
                                       "TypicalKorvexMetric", "TypicalKorvexImperial", "TypicalOrificeMetric",
                                       "TypicalOrificeImperial"};

class RandomUse : public shell_session, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        shell_session::SetUp();
        register_screen_frames(frame_registry::standard());
        start();
        main->resize(1280, 900);
        main->show();
        QApplication::setActiveWindow(main.get());
    }
    void TearDown() override
    {
        shell_session::TearDown();
        frame_registry::standard().clear();
    }
};

}  // namespace

TEST_P(RandomUse, EveryScreenAndDialogKeepsItsPromises)
{
    const unsigned seed = unsigned(environment_number("K316_RANDOM_SEED", 27)) * 8 + unsigned(GetParam());
    std::string summary;
    {
        window_walk walk(*main, seed, directory.path());
        walk.open(GetParam());
        walk.run(environment_number("K316_RANDOM_STEPS", 125));
        summary = walk.summary();
        EXPECT_EQ(walk.fault, "") << summary;
    }
    if (qEnvironmentVariableIsSet("K316_RANDOM_SUMMARY")) std::cout << first_documents[GetParam()] << ": " << summary;
}

INSTANTIATE_TEST_SUITE_P(FirstDocuments, RandomUse, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return first_documents[info.param]; });
