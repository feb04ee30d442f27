#include "shell/frames/sub_frames.h"

#include "platform/components.h"

namespace {

// The wait between a sub-frame's answer and its frame's reaction.
constexpr int deferral_ms = 50;

}  // namespace

sub_frame_host::sub_frame_host(screen_window& child, sett& model, int section, platform::layout_tables layout,
                               placement place)
    : section_frame(child, model, section, layout, place)
{
    Timer1 = platform::create_component<platform::timer>(this, this, "Timer1");
    Timer1->set_enabled(false);
    Timer1->set_interval(deferral_ms);
    Timer1->on_timer = [this](platform::timer& sender) { Timer1Timer(sender); };
}

void sub_frame_host::defer_answer(int code)
{
    platform::set_tag(Timer1, code);
    Timer1->set_interval(deferral_ms);
    Timer1->set_enabled(true);
}

void sub_frame_host::Timer1Timer(platform::timer& sender)
{
    sender.set_enabled(false);
    // The timer may elapse inside another control's handler (while the menu of a question or a dialog it
    // opened runs its own loop), and the reaction may delete that control's frame: it waits until no
    // handler runs. A frame that a rebuild has replaced meanwhile reacts no more: its reaction would take
    // the new screen's frames for its own.
    react_once_returned(platform::tag_of(&sender));
}

sub_frame::sub_frame(sub_frame_host& frame, sett& model, const QString& section_hex, const QString& channel_hex,
                     platform::layout_tables layout)
    : section_frame(frame, frame.child, model, section_hex.toInt(nullptr, 16), frame.objectName() + "we" + channel_hex,
                    channel_hex, layout),
      section_hex(section_hex), channel_hex(channel_hex)
{
}

void sub_frame::react_to_answer(int code)
{
    switch (code) {
    case answer_value_changed:
    case answer_items_changed:
    case answer_structure:
    case answer_popup_refresh:
    case answer_popup_rebuild:
        if (auto* frame = qobject_cast<sub_frame_host*>(parentWidget()))
            frame->defer_answer(code);
        break;
    default:
        break;
    }
}
