// A text typed into a control and not yet sent (no Enter, the control not left) belongs to the document
// before every command that leaves the screen, saves it or closes it: the toolbar, the "Go to" menu,
// Save, Save as, closing the document window or the main window, and switching to another document
// window. On the real model in the real main window, for every kind of entry: an edit box of a frame,
// the formula memos of the two flow panels and of a computed auxiliary value's panel, and an edit box of
// a digital input's sub-frame.
#include "shell_session.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

#include "model/document/sett_qr7.h"
#include "platform/controls.h"
#include "screens/screen_frames.h"
#include "shell/child/tfr_child.h"
#include "tests/model/applications/configured_document.h"
#include "tests/screens/measurement/inputs_documents.h"

namespace {

// Application A measures superheated steam and its condensate apart, each flow computed by a formula:
// its screen shows both flow formula panels (29 above, 31 below).
const std::vector<std::uint8_t> steam_and_condensate_by_formulas = {6, 0, 3, 3, 0};

// The first auxiliary value, given to A as a computed value: its screen shows panel 38.
constexpr std::uint8_t auxiliary_value = 54;

// An entry of a screen, what is typed into it, and the line of the settings' report that then holds it.
struct entry {
    const char* name;
    std::uint8_t group;
    const char* control;   // its component name
    const char* text;
    const char* reported;
};

const entry system_name_box = {"edit box of the system frame", group_application, "ee_18000003e", "Kessel",
                               "A.Kessel"};
const entry upper_formula = {"formula memo of panel 29", group_application, "ee_1D000004e", "A.qmW*2",
                             "Formula -> A.qmW*2"};
const entry lower_formula = {"formula memo of panel 31", group_application, "ee_1F000004e", "A.qmD/2",
                             "Formula -> A.qmD/2"};
const entry auxiliary_value_formula = {"formula memo of panel 38", group_value, "ee_2600000Ae", "A.qmD*3",
                                 "Formula -> A.qmD*3"};
const entry sub_frame_box = {"edit box of input 10's sub-frame", group_inputs, "ee_2A000A07e", "4321", "4321"};

struct TypedEntry : shell_session {
    // The commands below drive the session.
    using shell_session::click;
    using shell_session::main;
    using shell_session::path;
    using shell_session::script;

    void SetUp() override
    {
        shell_session::SetUp();
        register_screen_frames(frame_registry::standard());
        set_message_presenter([this](const std::string& text, int) {
            messages.push_back(text);
            return true;
        });
    }
    void TearDown() override
    {
        shell_session::TearDown();
        frame_registry::standard().clear();
    }

    // New metric settings at the screen of `e`, in a document window of its own: A configured as above
    // with a computed auxiliary value for the formula panels and the system frame, the inputs of
    // inputs_document for the sub-frame.
    void open_at(const entry& e)
    {
        TfrMain::set_child_factory([this, &e](TfrMain& window, std::unique_ptr<sett> document) {
            if (e.group == group_inputs) {
                document = inputs.emplace_back(std::make_unique<inputs_document>())->make();
                return open_screen_document_window(window, std::move(document));
            }
            configure_application(*document, 0, steam_and_condensate_by_formulas);
            auto& doc = static_cast<sett_qr7&>(*document);
            doc.start_editor();
            current_document = &doc;
            doc.go_to_position(group_systems_and_results, 0, keep_position);
            add_computed_value(*document);
            doc.go_to_position(e.group, 0, e.group == group_value ? auxiliary_value : keep_position);
            doc.reset_undo();
            return open_screen_document_window(window, std::move(document));
        });
        click("MPK_11");
        main->show();
        QApplication::setActiveWindow(main.get());
        settle();
    }

    // Frame 22's ADD A VALUE and the new value's dialog answered through the document.
    static void add_computed_value(sett& document)
    {
        constexpr std::uint32_t add = item_id{22, 0, 1, 7};   // A's
        ASSERT_EQ(document.press_item(add), popup_new_value);
        document.set_item_text(item_id{popup_new_value, 0, 0, 4}, "Q", 0, 0);
        document.choose_option(item_id{popup_new_value, 0, 0, 5}, 3);
        ASSERT_EQ(document.press_item(item_id{popup_new_value, 0, 0, 11}), answer_popup_rebuild);
    }

    TfrChild& window(std::size_t n = 0)
    {
        return *dynamic_cast<TfrChild*>(main->child_windows()[n]->window());
    }

    // Types `e`'s text into its control on window `n`, which takes the focus; nothing is sent.
    void type(const entry& e, std::size_t n = 0)
    {
        QWidget* control = nullptr;
        for (auto* frame : window(n).frames())
            if (auto* found = frame->findChild<QWidget*>(e.control); found && !control)
                control = found;
        ASSERT_NE(control, nullptr) << e.control;
        ASSERT_TRUE(control->isEnabled()) << e.control;
        control->setFocus();
        if (auto* box = qobject_cast<platform::edit_box*>(control))
            box->setText(e.text);
        else if (auto* memo = qobject_cast<platform::memo*>(control))
            memo->setPlainText(e.text);
    }

    static void settle()
    {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The report of a settings file written by a command, and that of the document read back from it.
    void expect_saved(const entry& e, const char* file)
    {
        const QByteArray bytes = read_file(file);
        std::unique_ptr<sett> read = read_settings_file(byte_list(bytes.begin(), bytes.end()));
        ASSERT_NE(read, nullptr) << file;
        EXPECT_NE(read->export_text().find(e.reported), std::string::npos) << file;
        const QString report = QString(file).replace(".set", ".txt");
        EXPECT_NE(read_file(report).toStdString().find(e.reported), std::string::npos) << report.toStdString();
    }

    std::vector<std::unique_ptr<inputs_document>> inputs;   // outlive the windows' documents
    std::vector<std::string> messages;
};

// The commands, each with the file it writes (none: the entry is found in the live document).
struct road {
    const char* name;
    std::function<void(TypedEntry&)> run;
    const char* saved = nullptr;
};

const road roads[] = {
    {"toolbar", [](TypedEntry& t) { t.main->component<platform::tool_button>("TB1_14")->click(); }},
    {"Go to", [](TypedEntry& t) { t.click("MPD_13"); }},
    {"Save",
     [](TypedEntry& t) {
         t.script->answer_file(t.path("save.set"));
         t.click("MPK_02");
     },
     "save.set"},
    {"Save as",
     [](TypedEntry& t) {
         t.script->answer_file(t.path("save_as.set"));
         t.click("MPK_03");
     },
     "save_as.set"},
    {"closing the document window",
     [](TypedEntry& t) {
         t.script->answer_message(platform::modal_yes);
         t.script->answer_file(t.path("closed.set"));
         t.main->document_area()->subWindowList().front()->close();
     },
     "closed.set"},
    {"closing the main window",
     [](TypedEntry& t) {
         t.script->answer_message(platform::modal_yes);
         t.script->answer_file(t.path("ended.set"));
         t.main->close();
     },
     "ended.set"},
};

}  // namespace

TEST_F(TypedEntry, EveryCommandThatLeavesSavesOrClosesFirstAppliesAFormulaTypedInPanel29)
{
    for (const road& r : roads) {
        SCOPED_TRACE(r.name);
        start();
        open_at(upper_formula);
        type(upper_formula);
        r.run(*this);
        settle();
        if (r.saved) {
            expect_saved(upper_formula, r.saved);
        } else {
            EXPECT_NE(main->child_windows()[0]->model().export_text().find(upper_formula.reported), std::string::npos);
        }
        main.reset();
        settle();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(TypedEntry, SwitchingToAnotherDocumentWindowAppliesTheEntryOfTheWindowLeft)
{
    start();
    open_at(upper_formula);
    open_at(system_name_box);
    QList<QMdiSubWindow*> windows = main->document_area()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    main->document_area()->setActiveSubWindow(windows[0]);
    type(upper_formula, 0);
    main->document_area()->setActiveSubWindow(windows[1]);
    settle();
    EXPECT_NE(main->child_windows()[0]->model().export_text().find(upper_formula.reported), std::string::npos);
    // The other document gets nothing of it.
    EXPECT_EQ(main->child_windows()[1]->model().export_text().find(upper_formula.reported), std::string::npos);
}

TEST_F(TypedEntry, EveryKindOfEntryIsAppliedBeforeAToolbarCommand)
{
    for (const entry& e : {system_name_box, upper_formula, lower_formula, auxiliary_value_formula, sub_frame_box}) {
        SCOPED_TRACE(e.name);
        start();
        open_at(e);
        sett& document = main->child_windows()[0]->model();
        ASSERT_EQ(document.export_text().find(e.reported), std::string::npos);
        type(e);
        main->component<platform::tool_button>("TB1_14")->click();
        settle();
        EXPECT_NE(document.export_text().find(e.reported), std::string::npos);
        main.reset();
        settle();
    }
    EXPECT_TRUE(messages.empty());
}
