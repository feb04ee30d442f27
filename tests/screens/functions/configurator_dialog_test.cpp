// The configurator's dialog driven by the real model from the installation button to COMPLETE: the title,
// the question with its options in one or two columns, the picture, BACK and NEXT.
#include <QKeyEvent>
#include <QTimer>

#include <functional>

#include "screens/functions/tfr_sekcja_57.h"
#include "tests/screens/real_document.h"
#include "tests/shell/support/test_frames.h"

namespace {

// The systems screen as far as the configurator needs it: application A's picture and its button.
const platform::layout_row systems_rows[] = {
    {K::lcd_picture, "ff_14000104f", "", 15, 41, 320, 160, -1, "", ""},
    {K::button, "gg_14000105g", "", 75, 206, 200, 25, 0, "", ""},
};

class systems_frame : public section_frame {
public:
    static constexpr int section_number = 20;
    systems_frame(screen_window& child, sett& model) : section_frame(child, model, section_number, {systems_rows}, {}) {}
};

struct ConfiguratorDialog : real_screen {
    ConfiguratorDialog() { registry.add<systems_frame>(); }

    // The systems screen of the set-up wizard's first step.
    sett_qr7& show_wizard_systems()
    {
        show_group(group_systems_and_results);
        auto& doc = static_cast<sett_qr7&>(model());
        doc.wizard = 1;
        doc.place_at(position{0, 0, 0});
        child->rebuild_screen();
        return doc;
    }

    // Presses the installation button; `user` acts in the dialog once it is shown.
    void open_configurator(std::function<void(Tfr_sekcja_57&)> user)
    {
        QTimer::singleShot(0, [user] {
            auto* dialog = dynamic_cast<Tfr_sekcja_57*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            user(*dialog);
            if (dialog->isVisible())
                dialog->reject();   // the close box
        });
        frame(20)->gg_Click(*control<platform::button>(20, "gg_14000105g"));
    }
};

platform::radio_group& question(Tfr_sekcja_57& d) { return *platform::find_component_as<platform::radio_group>(&d, "dd_39000003d"); }
platform::button& back(Tfr_sekcja_57& d) { return *platform::find_component_as<platform::button>(&d, "gg_39000005g"); }
platform::button& next(Tfr_sekcja_57& d) { return *platform::find_component_as<platform::button>(&d, "gg_39000006g"); }
void choose(Tfr_sekcja_57& d, int option) { question(d).item_button(option)->click(); }

int dark_pixels(Tfr_sekcja_57& d)
{
    const QImage picture = platform::find_component_as<platform::lcd_picture>(&d, "ff_39000004f")->picture();
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 128;
    return dark;
}

}  // namespace

TEST_F(ConfiguratorDialog, FromTheInstallationButtonToComplete)
{
    show_wizard_systems();
    ASSERT_NE(frame(20), nullptr);

    bool driven = false;
    open_configurator([&](Tfr_sekcja_57& d) {
        driven = true;
        EXPECT_EQ(d.windowTitle(), "MAIN APPLICATION A");
        EXPECT_EQ(question(d).title(), "Choose the type of measurement and installation.");
        EXPECT_EQ(question(d).items().size(), 9);
        EXPECT_EQ(question(d).columns(), 1);
        EXPECT_EQ(question(d).height(), 252);
        EXPECT_TRUE(back(d).isVisible() && !back(d).isEnabled());
        EXPECT_EQ(next(d).text(), "COMPLETE");
        EXPECT_EQ(dark_pixels(d), 0);

        choose(d, 1);   // the flow and heat of a liquid
        EXPECT_EQ(next(d).text(), "NEXT");
        EXPECT_GT(dark_pixels(d), 0);
        next(d).click();
        EXPECT_TRUE(back(d).isEnabled());
        EXPECT_EQ(question(d).title(), "Choose a medium.");
        EXPECT_EQ(question(d).items(), (QStringList{"Water", "Add on a new medium from a file."}));
        EXPECT_EQ(question(d).height(), 56);
        next(d).click();
        choose(d, 2);   // a differential pressure device
        // A click on the picture changes nothing.
        auto* picture = platform::find_component_as<platform::lcd_picture>(&d, "ff_39000004f");
        d.ff_MouseDown(*picture, platform::mouse_press{});
        EXPECT_EQ(question(d).item_index(), 2);
        next(d).click();
        EXPECT_EQ(question(d).title(), "Is the pressure measured?");
        EXPECT_EQ(next(d).text(), "COMPLETE");
        next(d).click();   // closes the dialog: the installation is taken
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(driven);
    auto& configured = static_cast<sett_qr7&>(model());
    current_document = &configured;
    EXPECT_EQ(static_cast<Par_UklP*>(configured.groups.applications[0])->description,
              (installation_record{3, 14, 4, 0, 0, 3}));
    EXPECT_TRUE(configured.popups.empty());
}

TEST_F(ConfiguratorDialog, ClosedWithItsCloseBoxItLeavesTheInstallation)
{
    add_user_media(*document, 12);
    sett_qr7& doc = show_wizard_systems();

    open_configurator([&](Tfr_sekcja_57& d) {
        choose(d, 2);   // a closed loop of a liquid
        next(d).click();
        // Water, twelve user media and the import entry: two columns in the designed height.
        EXPECT_EQ(question(d).items().size(), 14);
        EXPECT_EQ(question(d).columns(), 2);
        EXPECT_EQ(question(d).height(), 252);
        choose(d, 13);   // the import entry
        EXPECT_EQ(next(d).text(), "ADD ON");
        EXPECT_EQ(dark_pixels(d), 0);
        back(d).click();
        EXPECT_EQ(question(d).item_index(), 2);
    });
    current_document = &doc;
    EXPECT_EQ(static_cast<Par_UklP*>(doc.groups.applications[0])->description, installation_record{});
    EXPECT_TRUE(doc.popups.empty());
    EXPECT_FALSE(model().is_modified());
}

TEST_F(ConfiguratorDialog, EscapeLeavesTheInstallationAsItsCloseBoxDoes)
{
    sett_qr7& doc = show_wizard_systems();

    bool closed = false;
    open_configurator([&](Tfr_sekcja_57& d) {
        choose(d, 1);
        next(d).click();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        QApplication::sendEvent(&d, &escape);
        closed = !d.isVisible() && d.modal_result() == platform::modal_cancel;
    });
    EXPECT_TRUE(closed);
    current_document = &doc;
    EXPECT_EQ(static_cast<Par_UklP*>(doc.groups.applications[0])->description, installation_record{});
    EXPECT_TRUE(doc.popups.empty());
    EXPECT_FALSE(model().is_modified());
}

// The arrow keys pick the next or the previous option, as in any radio group, and the focus stays on the
// picked option when the dialog is filled again with the model's answer.
TEST_F(ConfiguratorDialog, TheArrowKeysPickAnOptionAndTheFocusFollowsIt)
{
    show_wizard_systems();

    open_configurator([&](Tfr_sekcja_57& d) {
        choose(d, 1);
        question(d).item_button(1)->setFocus();
        const auto press = [&](int key) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(d.focusWidget(), &event);
        };
        struct step {
            int key, picked;
            const char* second_button;
        };
        for (const step& s : {step{Qt::Key_Down, 2, "NEXT"}, step{Qt::Key_Up, 1, "NEXT"}, step{Qt::Key_Left, 0, "COMPLETE"},
                              step{Qt::Key_Right, 1, "NEXT"}}) {
            SCOPED_TRACE(s.key);
            press(s.key);
            EXPECT_EQ(question(d).item_index(), s.picked);
            EXPECT_EQ(d.focusWidget(), question(d).item_button(s.picked));
            EXPECT_EQ(next(d).text(), s.second_button);   // the model took the option
        }
    });
}
