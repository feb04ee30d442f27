/*
 * Checks elm_zdarzenie(), which acts on the code that a document operation answered: it refreshes
 * the component used, shows a question menu, imports a file, opens a pop-up dialog or reports an
 * unknown code. Its result is the code left for the caller, or answer_nothing when nothing remains
 * to be done. Codes can chain, since the reply to a command sent here is handled as well, and a
 * dialog treats its own answers in the same way. The replies are therefore listed in the order in
 * which the document will give them.
 */
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "shell/dispatcher/answer_dispatcher.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

class Dispatcher : public screen_fixture {
protected:
    // The window is opened here, and the calls of its first fill are dropped at the end, so a test
    // finds just its own calls in the log.
    Dispatcher()
    {
        register_test_frames(registry);
        doc.sections = {22};
        open();
        edit = platform::find_component_as<platform::edit_box>(frame(22), "ee_16000108e");
        doc.take();
    }
    // The scripts capture locals of a test by reference, and script is static, so it must be
    // cleared even when a test ends early.
    ~Dispatcher() override { test_dialog::script = nullptr; }

    platform::edit_box* edit = nullptr;
};

}  // namespace

TEST_F(Dispatcher, QuestionMenuSendsTheChosenAnswerAndDispatchesItsCode)
{
    doc.answers = {"Remove", "Name and password", "Third"};
    // Choice n sends command 128 + n, so 2 sends 130. A choice of -1 is a dismissed menu: nothing
    // is sent and answer_nothing comes back.
    struct { int choice; std::vector<std::string> sent; int result; } cases[] = {
        {2, {"run_command 130"}, answer_items_changed},
        {0, {"run_command 128"}, answer_items_changed},
        {-1, {}, answer_nothing},
    };
    for (auto& c : cases) {
        ui->menu_log.clear();
        ui->answer_menu(c.choice);
        doc.replies = {answer_items_changed};
        EXPECT_EQ(elm_zdarzenie(*child, answer_question, {.edit = edit}), c.result) << c.choice;
        EXPECT_EQ(doc.take_actions(), c.sent) << c.choice;
        ASSERT_EQ(ui->menu_log.size(), 1u);
        EXPECT_EQ(ui->menu_log[0].items, (QStringList{"Remove", "Name and password", "Third"}));
        doc.replies.clear();
    }
}

TEST_F(Dispatcher, ImportReadsTheChosenFileAndSendsItsBytes)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("medium.txt").toStdString();
    // Binary mode keeps the line ends as written, so the bytes compare equal on any platform. The
    // stream is a temporary and closes with this statement, before the import reads the file.
    std::ofstream(path, std::ios::binary) << "#medium\nwater\n";
    ui->answer_file(QString::fromStdString(path));
    doc.replies = {answer_items_changed};
    EXPECT_EQ(elm_zdarzenie(*child, answer_import, {.edit = edit}), answer_items_changed);
    // The number is the count of bytes: 7 + 1 + 5 + 1 = 14 with both line ends.
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"import_file 14"});
    EXPECT_EQ(std::string(doc.imported.begin(), doc.imported.end()), "#medium\nwater\n");
    ASSERT_EQ(ui->file_log.size(), 1u);
    EXPECT_EQ(ui->file_log[0].filter, "(*.txt)|*.txt");
    EXPECT_EQ(ui->file_log[0].default_ext, "txt");

    // A cancelled file dialog ends the import with nothing sent.
    ui->cancel_file();
    EXPECT_EQ(elm_zdarzenie(*child, answer_import, {.edit = edit}), answer_nothing);
    EXPECT_TRUE(doc.take_actions().empty());
}

TEST_F(Dispatcher, PopupDialogPassesItsCodeBack)
{
    struct {
        const char* what;
        std::function<void(test_dialog&)> user;
        int result;
        std::vector<std::string> sent;
    } cases[] = {
        {"accepted", [](test_dialog& d) { d.gg_Click(*platform::find_component_as<platform::button>(&d, "gg_3A000002g")); },
         answer_popup_rebuild, {"press_item 3A000002"}},
        {"close box", nullptr, answer_nothing, {"run_command 255"}},
    };
    for (auto& c : cases) {
        test_dialog::script = c.user;
        doc.replies = {answer_popup_rebuild};
        doc.take();
        EXPECT_EQ(elm_zdarzenie(*child, popup_new_value, {.edit = edit}), c.result) << c.what;
        // A pop-up, answered or cancelled, leaves an undo step: the toolbars are shown after it closed.
        const auto calls = doc.take();
        // The log is searched from its end, which finds the last action first. The next line looks
        // between the end and that action, so a toolbar query made before it does not count.
        const auto last_action = std::find_if(calls.rbegin(), calls.rend(), recording_sett::is_action);
        EXPECT_NE(std::find(calls.rbegin(), last_action, "get_navigation_state"), last_action) << c.what;
        std::vector<std::string> sent;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(sent), recording_sett::is_action);
        EXPECT_EQ(sent, c.sent) << c.what;
    }
}

TEST_F(Dispatcher, RefreshCodesAndUnknownCodes)
{
    auto* grid = platform::find_component_as<QWidget>(frame(22), "hh_16000106h");
    auto* memo = platform::find_component_as<QWidget>(frame(22), "aa_16000001a");
    struct {
        const char* what;
        int code;
        // The component named here changes the outcome. Code 1 for an edit box alone is settled on
        // the spot, toolbars included. With a grid as well, the edit box is refreshed but 1 is
        // handed back and the toolbars are left alone. Code 0 for a memo comes back as 1, and
        // codes 3 and 6 pass through without a refresh.
        answer_slots used;
        int result;
        bool refreshes_edit;
        bool toolbars;   // shown here: a changed value whose code 0 leaves the frame nothing to do
    } cases[] = {
        {"0, edit", answer_nothing, {.edit = edit}, answer_nothing, true, false},
        {"1, edit", answer_value_changed, {.edit = edit}, answer_nothing, true, true},
        {"1, grid", answer_value_changed, {.edit = edit, .grid = grid}, answer_value_changed, true, false},
        {"0, memo", answer_nothing, {.memo = memo}, answer_value_changed, false, false},
        {"3", answer_structure, {.edit = edit}, answer_structure, false, false},
        {"6", answer_popup_refresh, {.edit = edit}, answer_popup_refresh, false, false},
    };
    for (auto& c : cases) {
        doc.take();
        EXPECT_EQ(elm_zdarzenie(*child, c.code, c.used), c.result) << c.what;
        auto calls = doc.take();
        // Compared with exactly one, so in the rows that expect a refresh a second one would fail
        // too.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "query_item 16000108") == 1, c.refreshes_edit) << c.what;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_navigation_state") == 1, c.toolbars) << c.what;
    }
    EXPECT_TRUE(ui->message_log.empty());
    constexpr int never_answered = 5;   // no operation of the document answers it
    // An unknown code is reported with its number and then dropped, so the caller has nothing left
    // to act on.
    EXPECT_EQ(elm_zdarzenie(*child, never_answered, {.edit = edit}), answer_nothing);
    ASSERT_EQ(ui->message_log.size(), 1u);
    EXPECT_EQ(ui->message_log[0].text, "obsluga_kontrtolek\nelm_zdarzenie()\nco_dalej = 5");
}

TEST_F(Dispatcher, DialogReactsToItsOwnAnswers)
{
    // The dialog's button answers 8 (a question), the user picks answer 1, which opens nested pop-up 61;
    // the nested dialog is closed with its close box, then the dialog's button answers 6 and it closes.
    std::vector<std::string> seen;
    int depth = 0;
    test_dialog::script = [&](test_dialog& d) {
        // The script runs for each dialog that opens: depth 1 is dialog 60, depth 2 the nested 61.
        ++depth;
        if (depth == 1) {
            ui->answer_menu(1);
            // Used up in this order: the first press answers with a question, command 129 with
            // pop-up 61, command 255 from the closed nested dialog with nothing, and the second
            // press with 6.
            doc.replies = {answer_question, popup_user_password, answer_nothing, answer_popup_refresh};
            d.gg_Click(*platform::find_component_as<platform::button>(&d, "gg_3A000002g"));
            // Cancelling the nested dialog must leave this one open; otherwise the second press
            // would have no dialog to act on.
            seen.push_back(d.isVisible() ? "open" : "closed");
            d.gg_Click(*platform::find_component_as<platform::button>(&d, "gg_3A000002g"));
        } else {
            d.close();
        }
    };
    doc.answers = {"Remove", "Name and password"};
    EXPECT_EQ(elm_zdarzenie(*child, popup_new_user, {.edit = edit}), answer_popup_refresh);
    EXPECT_EQ(seen, std::vector<std::string>{"open"});
    EXPECT_EQ(doc.take_actions(), (std::vector<std::string>{"press_item 3A000002", "run_command 129", "run_command 255",
                                                            "press_item 3A000002"}));
}

TEST_F(Dispatcher, ADialogDispatchesTheCodeItsNestedDialogClosedWith)
{
    // Dialog 58's button opens nested dialog 61, which finishes with 6: 58 dispatches that code as its
    // own answer and closes, leaving 6 for the frame beneath (nothing else is sent to the document).
    test_dialog* outer = nullptr;
    bool open_after_nested = true;
    test_dialog::script = [&](test_dialog& d) {
        if (!outer) {
            outer = &d;
            doc.replies = {popup_user_password};
            // Returns only after the nested dialog has closed and its code has been dispatched, so
            // the outer dialog must already be closed on the next line.
            d.gg_Click(*platform::find_component_as<platform::button>(&d, "gg_3A000002g"));
            open_after_nested = d.isVisible();
            // Closes a dialog that wrongly stayed open, so that the test ends in a failed
            // expectation and does not wait for a user.
            if (open_after_nested)
                d.close();
            return;
        }
        d.dispatch_answer(answer_popup_refresh, {});
    };
    EXPECT_EQ(elm_zdarzenie(*child, popup_new_value, {.edit = edit}), answer_popup_refresh);
    EXPECT_FALSE(open_after_nested);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"press_item 3A000002"});
}
