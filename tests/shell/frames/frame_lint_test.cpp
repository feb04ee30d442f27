// The lint of the frames catches each kind of fault: small frames that are wrong in one row each are
// registered and linted as the screens' frames are.
#include "model/message_presenter.h"
#include "model/sett_fields.h"
#include "tests/shell/support/frame_lint.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

// Frame 27 (0x1B, no interface texts) with one control of every kind, bound by the grammar.
const platform::layout_row clean_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 600, 400, -1, "", ""},
    {K::label, "lb_1B000000", "", 10, 0, 0, 0, -1, "", ""},
    {K::label, "el_1B000103e", "", 10, 20, 0, 0, -1, "", ""},
    {K::edit, "ee_1B000103e", "", 60, 20, 100, 21, 0, "", ""},
    {K::label, "eu_1B000103e", "", 170, 20, 0, 0, -1, "", ""},
    {K::label, "dl_1B000104d", "", 10, 50, 0, 0, -1, "", ""},
    {K::combo_box, "dd_1B000104d", "", 60, 50, 100, 21, 1, "", ""},
    {K::group_box, "dd_1B000105d", "", 300, 20, 150, 80, -1, "", ""},
    {K::radio_button, "dd_1B000105d01", "dd_1B000105d", 5, 20, 100, 20, 2, "", ""},
    {K::radio_button, "dd_1B000105d02", "dd_1B000105d", 5, 40, 100, 20, 3, "", ""},
    {K::check_box, "cc_1B000106c", "", 10, 80, 100, 21, 4, "", ""},
    {K::button, "gg_1B000107g", "", 10, 110, 100, 25, 5, "", ""},
    {K::cell_grid, "hh_1B000108h", "", 10, 140, 164, 44, -1, "", "cols=4;rows=1;col-width=40;row-height=40"},
    {K::lcd_picture, "ff_1B000109f", "", 300, 120, 320, 160, -1, "", ""},
    {K::label, "bb_1B00010Ab", "", 10, 200, 0, 0, -1, "", ""},
    {K::memo, "aa_1B000001a", "", 10, 300, 400, 40, -1, "", "readonly"},
    {K::label, "Label1", "", 10, 350, 0, 0, -1, "design", ""},
};

// The frame under test: the clean rows, then the rows of a case.
class linted_frame : public section_frame {
public:
    static constexpr int section_number = 27;
    linted_frame(screen_window& child, sett& model) : section_frame(child, model, section_number, {clean_rows, extra}, {}) {}
    std::string language_form() const override { return language.empty() ? section_frame::language_form() : language; }

    static inline std::span<const platform::layout_row> extra;
    static inline std::string language;
};

// A dialog of pop-up 58 (0x3A) whose edit box carries section 0x3B.
const platform::layout_row wrong_dialog_rows[] = {
    {K::edit, "ee_3B000001e", "", 10, 10, 100, 21, 0, "", ""},
};
class wrong_dialog : public dialog_frame {
public:
    static constexpr int section_number = popup_new_value;
    wrong_dialog(screen_window& child, sett& model) : dialog_frame(child, model, section_number, {wrong_dialog_rows}) {}
};

// Frame 42 with a sub-frame of input 10 one of whose names keeps section 0x2B.
const platform::layout_row wrong_sub_rows[] = {
    {K::edit, "ee_ss00ww07e", "", 10, 10, 60, 21, 0, "", ""},
    {K::edit, "ee_2B00ww08e", "", 10, 40, 60, 21, 1, "", ""},
};
class wrong_sub_frame : public sub_frame {
public:
    wrong_sub_frame(sub_frame_host& frame, sett& model) : sub_frame(frame, model, "2A", "0A", {wrong_sub_rows}) {}
};
class host_frame : public sub_frame_host {
public:
    static constexpr int section_number = 42;
    host_frame(screen_window& child, sett& model) : sub_frame_host(child, model, section_number, {}, {}) {}
    void refresh_frame() override
    {
        sub_frame_host::refresh_frame();
        if (!platform::find_component(this, "fr_sekcja_42we0A"))
            frame_registry::create<wrong_sub_frame>(*this, model);
    }
};

// A frame whose refresh shows a model message, which no refresh may do.
class talking_frame : public section_frame {
public:
    static constexpr int section_number = 27;
    talking_frame(screen_window& child, sett& model) : section_frame(child, model, section_number, {clean_rows}, {}) {}
    void refresh_frame() override
    {
        section_frame::refresh_frame();
        present_message("Too large.", message_ok);
    }
};

std::string joined(const std::vector<std::string>& faults)
{
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    return all;
}

class FrameLint : public ::testing::Test {
protected:
    FrameLint() { test_application(); }
    ~FrameLint() override
    {
        linted_frame::extra = {};
        linted_frame::language.clear();
    }
    platform::scripted_services::installation ui;
};

}  // namespace

TEST_F(FrameLint, ACleanFrameAndTheTestFramesDialogsPass)
{
    frame_registry registry;
    registry.add<linted_frame>();
    registry.add<test_dialog_of<popup_new_value>>();
    EXPECT_EQ(joined(frame_lint::lint_registry(registry)), "");
}

TEST_F(FrameLint, EachFaultOfARowIsFoundInEveryDocument)
{
    struct {
        const char* what;
        platform::layout_row row;
        std::string language;
        std::string fault;
    } cases[] = {
        {"unknown parent", {K::edit, "ee_1B000111e", "Panel9", 0, 0, 10, 10, -1, "", ""}, "",
         "frame 27: the layout does not build: layout row \"ee_1B000111e\": unknown parent Panel9"},
        {"no item id", {K::edit, "ee_1B00zz11e", "", 0, 0, 10, 10, -1, "", ""}, "",
         "frame 27: ee_1B00zz11e: no item id in characters 4 to 11"},
        {"another section", {K::edit, "ee_1C000111e", "", 0, 0, 10, 10, -1, "", ""}, "",
         "frame 27: ee_1C000111e: its section byte is not the frame's 1B"},
        {"a left placeholder", {K::edit, "ee_1B00ww11e", "", 0, 0, 10, 10, -1, "", ""}, "",
         "frame 27: ee_1B00ww11e: no item id in characters 4 to 11"},
        {"kind letter", {K::edit, "ee_1B000111d", "", 0, 0, 10, 10, -1, "", ""}, "",
         "frame 27: ee_1B000111d: the kind letter is not 'e'"},
        {"title with a letter", {K::label, "lb_1B010000l", "", 0, 0, 0, 0, -1, "", ""}, "",
         "frame 27: lb_1B010000l: a title has no kind letter"},
        {"prefix of another kind", {K::check_box, "ee_1B000111e", "", 0, 0, 10, 10, -1, "", ""}, "",
         "frame 27: ee_1B000111e: its prefix does not fit a platform::check_box"},
        {"companion without its control", {K::label, "el_1B000111e", "", 0, 0, 0, 0, -1, "", ""}, "",
         "frame 27: el_1B000111e: a companion label without its control ee_1B000111e"},
        {"set without members", {K::group_box, "dd_1B000111d", "", 0, 0, 10, 10, -1, "", ""}, "",
         "frame 27: dd_1B000111d: a set without its first member dd_1B000111d01"},
        {"a name twice once its placeholder is replaced", {K::edit, "ee_ss000103e", "", 0, 0, 10, 10, -1, "", ""}, "",
         "frame 27: ee_1B000103e: the name is used twice"},
        {"language row without its target", {K::shape, "Shape2", "", 0, 0, 10, 10, -1, "", ""}, "Tfr_sekcja_26",
         "frame 27: the language row of text 68 names Shape7, which the frame lacks"},
    };
    for (auto& c : cases) {
        linted_frame::extra = std::span(&c.row, 1);
        linted_frame::language = c.language;
        frame_registry registry;
        registry.add<linted_frame>();
        const std::vector<std::string> faults = frame_lint::lint_registry(registry);
        ASSERT_EQ(faults.size(), 4u) << c.what << "\n" << joined(faults);
        for (const char* document : {"metric wizard", "imperial wizard", "metric editor", "imperial editor"})
            EXPECT_NE(joined(faults).find(document + (", " + c.fault)), std::string::npos) << c.what << "\n" << joined(faults);
    }
}

TEST_F(FrameLint, AFieldThatTheSectionLacksIsAFaultWhenFieldsAreChecked)
{
    // Field 0x0F lies in the gap of a main system's fields (between the saturation text and the reference
    // pressure); every field of the clean rows is one of them.
    const platform::layout_row unknown_field{K::edit, "ee_1B00010Fe", "", 0, 0, 10, 10, -1, "", ""};
    const frame_lint::field_rule model_fields = [](int section, int field) { return section_has_field(section, field); };
    for (const bool with_row : {false, true}) {
        linted_frame::extra = with_row ? std::span(&unknown_field, 1) : std::span<const platform::layout_row>();
        frame_registry registry;
        registry.add<linted_frame>();
        const std::vector<std::string> faults = frame_lint::lint_registry(registry, model_fields);
        ASSERT_EQ(faults.size(), with_row ? 4u : 0u) << joined(faults);
        for (const std::string& fault : faults)
            EXPECT_NE(fault.find("frame 27: ee_1B00010Fe: field 0F is not one of section 1B's"), std::string::npos) << fault;
        // Without the rule the framework binds any field.
        EXPECT_EQ(joined(frame_lint::lint_registry(registry)), "");
    }
}

TEST_F(FrameLint, DialogsAndSubFramesAreLintedToo)
{
    frame_registry registry;
    registry.add<wrong_dialog>();
    registry.add<host_frame>();
    const std::string faults = joined(frame_lint::lint_registry(registry));
    EXPECT_NE(faults.find("metric wizard, dialog 58: ee_3B000001e: its section byte is not the frame's 3A"), std::string::npos)
        << faults;
    EXPECT_NE(faults.find("imperial editor, frame 42, fr_sekcja_42we0A: ee_2B000A08e: its section byte is not the frame's 2A"),
              std::string::npos)
        << faults;
}

TEST_F(FrameLint, AMessageShownWhileAFrameIsBuiltIsAFault)
{
    frame_registry registry;
    registry.add<talking_frame>();
    const std::string faults = joined(frame_lint::lint_registry(registry));
    EXPECT_NE(faults.find("metric editor, frame 27: a message while it is built: Too large."), std::string::npos) << faults;
}

