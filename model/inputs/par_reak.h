// What an input does when it gets closed, when it gets open (the two-state mode) and when its
// measurement fails: signal a message and drive a relay, record the event, swap the archive's interval,
// send a text. Its relay selectors are active while the reaction applies to the input.
#pragma once

#include <cstdint>

#include "model/functions/relay_selector.h"

class Par_Wej1;

enum reaction_index : std::uint8_t {
    reaction_when_open = 0,
    reaction_when_closed = 1,
    reaction_on_failure = 2,
};

enum reaction_child : int {
    reaction_alarm = 0,
    reaction_control = 1,
    reaction_event = 2,
    reaction_swap_intervals = 3,   // not on failure
    reaction_failure_send_text = 3,   // on failure the last child sends a text
    reaction_send_text = 4,
};

class Par_Reak final : public selector_owner {
public:
    // The reaction `index` of `input`, which stands at child `place` of the input.
    Par_Reak(Par_Wej1& input, reaction_index index, int place);

    // Rows 0 to 2 show children 0 to 2, then "Send a text", then "Swap intervals".
    int row_child(int row) override;
    bool selectors_wanted() const override;
    Par_WybPk* selector(int i) const override;

private:
    Par_Wej1& input_;
    int place_;
};
