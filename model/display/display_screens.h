// Root child 0, "Screens $": what the display shows of each application and process value. It links the
// main screen of each application and the individual screens of each process value, and holds for each
// application whether its thresholds screen is shown. Its own line is inactive: the menu, the screens and
// the report reach it through the display settings (root child 1), a mirror of it with a line per
// application.
#pragma once

#include <memory>

#include "model/display/copy_writes.h"
#include "model/params/par_opcja.h"
#include "model/tree/par_opkan.h"

class Par_PlanGl;
class Par_Plan;

enum display_screens_child : int {
    first_main_screen_link = 0,     // 0..5: the main screen of application A..Z
    first_value_screens_link = 6,   // 6..67: the screens of process value 0..61
    first_thresholds_screen = 68,   // 68..73: whether application A..Z shows its thresholds screen
    display_screens_child_count = 74,
};

// Hidden (0) or visible (1): a screen of the display.
const text_ref* hidden_visible_options();

// The link to the main screen of one application: shown only while that application is walked.
class Par_WirtU final : public Par_Wirt {
public:
    explicit Par_WirtU(std::uint8_t application) : Par_Wirt(application), application_(application) {}
    line_availability available() override;

private:
    std::uint8_t application_;
};

// Whether an application shows its thresholds screen; shown only while that application is walked.
class Par_PlanPr final : public Par_Opcja {
public:
    explicit Par_PlanPr(std::uint8_t application);
    void reset() override;
    std::uint8_t own_help() override;
    line_availability available() override;

private:
    std::uint8_t application_;
};

class Par_MPlan final : public Par_Gr {
public:
    Par_MPlan();
    ~Par_MPlan() override;

    line_availability available() override { return line_inactive; }
    // Rows of the auxiliary values show them in the document's auxiliary value order.
    int row_child(int row) override;
    // A value's screens while the value has display screens.
    bool child_available(int i) override;
    // A write writes the copies selected since the last write (copy_writes).
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    void layout(image_cursor& cursor, transfer_mode mode) override;

    Par_PlanGl& main_screens() const { return *main_screens_; }
    Par_Plan& value_screens() const { return *value_screens_; }

private:
    copy_writes main_screen_writes_;
    copy_writes value_screen_writes_;
    std::unique_ptr<Par_PlanGl> main_screens_;
    std::unique_ptr<Par_Plan> value_screens_;
};
