// A frame that shows one kind of control in a way of its own overrides that kind's filler: the refresh
// and the refill of the control an answer came from both reach it, and the other kinds keep theirs.
#include <QMouseEvent>

#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

// Every control of the test frame, with each filler noting the control it filled.
class noting_frame : public every_control_frame {
public:
    using every_control_frame::every_control_frame;

    void fill_edit(QWidget& box) override { note("edit", box); every_control_frame::fill_edit(box); }
    void fill_check_box(QWidget& box) override { note("check box", box); every_control_frame::fill_check_box(box); }
    void fill_combo(QWidget& combo) override { note("combo", combo); every_control_frame::fill_combo(combo); }
    void fill_radio_set(QWidget& group) override { note("radio set", group); every_control_frame::fill_radio_set(group); }
    void fill_button(QWidget& button) override { note("button", button); every_control_frame::fill_button(button); }
    void fill_link(QLabel& link) override { note("link", link); every_control_frame::fill_link(link); }
    void fill_picture(QWidget& picture) override { note("picture", picture); every_control_frame::fill_picture(picture); }

    std::vector<std::string> filled;

private:
    void note(const char* kind, const QWidget& control)
    {
        filled.push_back(std::string(kind) + " " + control.objectName().toStdString());
    }
};

void press_mouse(QWidget* target)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
}

class FillerHooks : public screen_fixture {
protected:
    FillerHooks()
    {
        registry.add<noting_frame>();
        doc.sections = {22};
        doc.item(0x16000108) = {.caption = "Value", .edit_text = "1"};
        doc.item(0x16000102) = {.caption = "Unit", .options = {"a", "b"}, .chosen = 0};
        doc.item(0x16000109) = {.caption = "Mode", .options = {"a", "b", "c"}, .chosen = 0};
        doc.item(0x16000103) = {.caption = "On"};
        doc.item(0x16000104) = {.caption = "Link"};
        open();
        child->show();
        QApplication::setActiveWindow(child.get());
    }

    noting_frame& shown() { return *frame<noting_frame>(22); }
    template <class T = QWidget>
    T* control(const char* name)
    {
        return platform::find_component_as<T>(&shown(), name);
    }
};

}  // namespace

TEST_F(FillerHooks, RefreshFillsEachKindThroughItsHook)
{
    shown().filled.clear();
    shown().refresh_frame();
    EXPECT_EQ(shown().filled, (std::vector<std::string>{"edit ee_16000108e", "combo dd_16000102d",
                                                         "check box cc_16000103c", "button gg_16000107g",
                                                         "link bb_16000104b", "picture ff_16000105f",
                                                         "radio set dd_16000109d"}));
}

TEST_F(FillerHooks, TheUsedControlIsRefilledThroughItsKindsHook)
{
    struct {
        const char* what;
        int reply;
        std::function<void()> act;
        std::vector<std::string> filled;
    } cases[] = {
        {"edit refused", answer_nothing,
         [&] {
             auto* box = control<platform::edit_box>("ee_16000108e");
             box->on_exit(*box);
         },
         {"edit ee_16000108e"}},
        {"edit accepted", answer_value_changed,
         [&] {
             auto* box = control<platform::edit_box>("ee_16000108e");
             box->on_exit(*box);
         },
         {"edit ee_16000108e"}},
        {"check box", answer_value_changed, [&] { control<platform::check_box>("cc_16000103c")->click(); },
         {"check box cc_16000103c"}},
        {"combo", answer_nothing,
         [&] {
             auto* combo = control<platform::combo_box>("dd_16000102d");
             combo->choose(1);
         },
         {"combo dd_16000102d"}},
        {"radio member", answer_value_changed, [&] { control<platform::radio_button>("dd_16000109d02")->click(); },
         {"radio set dd_16000109d"}},
        {"button", answer_value_changed, [&] { control<platform::button>("gg_16000107g")->click(); },
         {"button gg_16000107g"}},
        {"link", answer_value_changed, [&] { press_mouse(control("bb_16000104b")); }, {"link bb_16000104b"}},
        {"picture", answer_value_changed, [&] { press_mouse(control("ff_16000105f")); }, {"picture ff_16000105f"}},
    };
    for (auto& c : cases) {
        shown().filled.clear();
        doc.replies = {c.reply};
        c.act();
        EXPECT_EQ(shown().filled, c.filled) << c.what;
    }
}
