/*
 * Checks that a list's caption is written to the label beside the first input of its block. The
 * small frame here passes its label lookup to inputs_block_caption_label. On opening, the caption
 * of item 2A000504 must land in dl_2A000104d, and that of 2A000804 in dl_2A000704d.
 */
#include "screens/measurement/inputs_caption_labels.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

// The inputs frame: the caption labels of a block of inputs stand beside its first input only.
const platform::layout_row inputs_rows[] = {
    {K::label, "dl_2A000104d", "", 10, 10, 0, 0, -1, "", ""},
    {K::label, "dl_2A000704d", "", 10, 40, 0, 0, -1, "", ""},
    {K::combo_box, "dd_2A000504d", "", 60, 10, 100, 21, 0, "", ""},
    {K::combo_box, "dd_2A000804d", "", 60, 40, 100, 21, 1, "", ""},
};

class inputs_frame : public section_frame {
public:
    static constexpr int section_number = 42;
    inputs_frame(screen_window& child, sett& model) : section_frame(child, model, section_number, {inputs_rows}, {}) {}
    // The frame has no dl_2A000504d or dl_2A000804d, so a label sought under the combo box's own
    // input number would not be found.
    QLabel* caption_label_of(QWidget& control) override { return inputs_block_caption_label(control); }
};

using InputsCaptionLabels = screen_fixture;

}  // namespace

TEST_F(InputsCaptionLabels, InputsFrameCombosTakeTheCaptionLabelOfTheirBlocksFirstInput)
{
    registry.add<inputs_frame>();
    doc.sections = {42};
    doc.item(0x2A000504).caption = "input 5";
    doc.item(0x2A000804).caption = "input 8";
    open();
    EXPECT_EQ(platform::find_component_as<platform::label>(frame(42), "dl_2A000104d")->caption(), "input 5");
    EXPECT_EQ(platform::find_component_as<platform::label>(frame(42), "dl_2A000704d")->caption(), "input 8");
}
