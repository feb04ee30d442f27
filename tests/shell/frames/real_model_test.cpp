// The pattern with the real settings model: a small frame bound to the items of the first wizard
// screen (section 20).
#include "model/sett.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

// Characters 4 to 11 of a name are a hexadecimal item id whose first byte is the section: 0x14 is
// 20. el_14000103e and ee_14000103e carry the same id, so label and edit box belong to one item.
const platform::layout_row wizard_rows[] = {
    {K::label, "el_14000103e", "", 35, 18, 0, 0, -1, "A.", ""},
    {K::edit, "ee_14000103e", "", 75, 15, 200, 21, 0, "", ""},
    {K::lcd_picture, "ff_14000104f", "", 15, 41, 320, 160, -1, "", ""},
    {K::button, "gg_14000105g", "", 75, 206, 200, 25, 1, "", ""},
    {K::memo, "aa_14000001a", "", 0, 240, 1000, 43, -1, "", "readonly"},
};

class wizard_frame : public section_frame {
public:
    static constexpr int section_number = 20;
    wizard_frame(screen_window& child, sett& model) : section_frame(child, model, section_number, {wizard_rows}, {}) {}
};

class RealModel : public screen_fixture {
protected:
    RealModel()
    {
        // The language is chosen before the settings exist because the test compares the model's
        // text with a literal word.
        select_device_language(1);
        register_test_frames(registry);
        registry.add<wizard_frame>();
        // The window builds its frames from the registry, so registration comes first.
        child = std::make_unique<TfrChild>(main, new_settings(settings_type_metric), registry);
    }
    template <class T>
    T* control(const char* name)
    {
        return platform::find_component_as<T>(frame(20), name);
    }
};

}  // namespace

TEST_F(RealModel, FirstWizardScreenFillsAndTakesAnEntry)
{
    ASSERT_NE(frame(20), nullptr);
    EXPECT_TRUE(control<platform::memo>("aa_14000001a")->text().startsWith("Configure"));
    auto* edit = control<platform::edit_box>("ee_14000103e");
    edit->setText("BOILER");
    // The exit handler is called directly, as if the box had lost the focus, so no event loop is
    // needed.
    frame(20)->ee_Exit(*edit);
    EXPECT_EQ(edit->text(), "BOILER");
    EXPECT_TRUE(ui->message_log.empty());
}
