/*
 * Builds a section's frame hidden, gives its components their final names, then places, fills and
 * shows it in complete_construction. A handler's answer goes to the dispatcher first, and a
 * changed value may leave a grid or memo to refill here; the resulting code then drives
 * react_to_answer, which refreshes this frame or rebuilds the screen around it. Answers from rows
 * take the same path but react later, and only while the frame is still among the screen's frames.
 */
#include "shell/frames/section_frame.h"

#include <QApplication>

#include <algorithm>

#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "shell/binding/component_names.h"
#include "shell/frames/deferred_reaction.h"

// The components must exist before their names can be completed, so the layout is built first; for
// section 42 the "ss" in a name becomes "2A". The empty channel leaves a "ww" as it is.
section_frame::section_frame(screen_window& child, sett& model, int section, platform::layout_tables layout, placement place)
    : QFrame(child.client()), bound_host(child, model, section), place_(place)
{
    hide();
    setObjectName(QString::fromStdString(names::frame(section)));
    platform::set_owner(this, &child.widget());
    platform::build_layout(this, layout);
    replace_name_placeholders(this, QString::fromStdString(names::hex2(unsigned(section))), QString());
}

// place_ keeps its defaults here, so complete_construction moves a sub-frame to (0, 0) and leaves
// the client area alone.
section_frame::section_frame(QWidget& holder, screen_window& child, sett& model, int section, const QString& name,
                             const QString& channel_hex, platform::layout_tables layout)
    : QFrame(&holder), bound_host(child, model, section)
{
    hide();
    setObjectName(name);
    platform::set_owner(this, &holder);
    platform::build_layout(this, layout);
    replace_name_placeholders(this, QString::fromStdString(names::hex2(unsigned(section))), channel_hex);
}

void section_frame::complete_construction()
{
    int left = place_.left, top = place_.top;
    if (place_.anchor) {
        // The anchor frame has to be built earlier to be found by name; otherwise left and top are
        // taken as they are. With the anchor at x 200 and a left of 10, this frame goes to x 210.
        if (auto* anchor = platform::find_component_as<QWidget>(&child.widget(), QString::fromStdString(names::frame(place_.anchor)))) {
            left += anchor->x();
            top += anchor->y();
        }
    }
    move(left, top);
    if (place_.fits_window)
        child.fit_client(left + width(), top + height());
    apply_language();
    attach_standard_handlers();
    attach_own_handlers();
    refresh_frame();
    show();
}

void section_frame::answer(int code, const answer_slots& used)
{
    const int result = dispatch_and_refill(code, used);
    if (QWidget* control = used.control())
        after_dispatch(*control);
    react_to_answer(result);
}

void section_frame::answer_from_row(int code, const answer_slots& used)
{
    const int result = dispatch_and_refill(code, used);
    if (QWidget* control = used.control())
        after_dispatch(*control);
    react_once_returned(result);
}

void section_frame::react_once_returned(int code)
{
    defer_reaction(this, [this, code] {
        // A frame that a rebuild has replaced meanwhile (it waits for its deletion) reacts no more.
        const auto& frames = child.frames();
        if (std::find(frames.begin(), frames.end(), this) == frames.end())
            return;
        react_to_answer(code);
    });
}

int section_frame::dispatch_and_refill(int code, const answer_slots& used)
{
    int result = elm_zdarzenie(child, code, used);
    if (result == answer_value_changed) {
        const platform::exit_events_pause refilling;
        if (used.grid && refills_grid_on_change())
            if (auto* grid = qobject_cast<platform::cell_grid*>(used.grid))
                refill_grid(*grid);
        if (used.memo)
            show_param_memo(*used.memo);
    }
    return result;
}

void section_frame::react_to_answer(int code)
{
    // No edit box sends its text while the frame is refilled or frames go (a refilled box that had the
    // focus may be disabled or hidden).
    const platform::exit_events_pause reacting;
    switch (code) {
    case answer_items_changed:
    case answer_popup_refresh:
        refresh_frame();
        break;
    case answer_structure:
    case answer_popup_rebuild: {
        child.release_other_frames(*this);
        byte_list sections = model.get_screen_sections();
        auto own = std::find(sections.begin(), sections.end(), std::uint8_t(section()));
        // This frame's section is taken out of the list so that it is not built twice: with
        // sections 20, 22 and 42 and this frame for 22, this one is refreshed and 20 and 42 are
        // built.
        if (own != sections.end()) {
            sections.erase(own);
            refresh_frame();
        } else {
            // The screen no longer has this section, yet the frame stays in the window's list, so
            // it is only hidden.
            hide();
        }
        if (!sections.empty())
            child.build_frames(sections);
        break;
    }
    case answer_value_changed:
        break;
    default:
        return;
    }
    stack_frames_by_name(child);
    child.show_navigation_state();
}

void stack_frames_by_name(screen_window& child)
{
    // A copy is sorted, so the window's list keeps its build order; frames of equal name keep that
    // order among themselves.
    std::vector<section_frame*> frames = child.frames();
    std::stable_sort(frames.begin(), frames.end(), [](auto* a, auto* b) {
        return a->objectName().compare(b->objectName(), Qt::CaseInsensitive) < 0;
    });
    for (auto* frame : frames)
        frame->raise();
}

void release_frame(section_frame* frame)
{
    if (frame)
        platform::release_component(frame);
}

void replace_name_placeholders(QObject* owner, const QString& section_hex, const QString& channel_hex)
{
    for (QObject* component : platform::owned_components(owner)) {
        QString name = component->objectName();
        // With section "2A" and channel "0A", the name "dd_ss00ww03d" becomes "dd_2A00ww03d" here
        // and "dd_2A000A03d" after the next step.
        if (int at = name.indexOf("ss"); at >= 0)
            name.replace(at, 2, section_hex);
        if (int at = name.indexOf("ww"); at >= 0 && !channel_hex.isEmpty())
            name.replace(at, 2, channel_hex);
        if (name != component->objectName())
            platform::rename_component(component, name);
    }
}

void section_frame::row_list_click(platform::check_list_box& row, QWidget* host, const std::function<int(int item)>& send,
                                   const std::function<void()>& refill)
{
    handler_scope scope;
    // Read before the deselection below, which would lose it.
    const int item = row.item_index();
    if (host)
        host->setFocus();
    row.set_item_index(-1);
    if (item < 0 || item >= row.item_count() || !row.item_enabled(item))
        return;
    const int code = send(item);
    // A refusal still goes on to react_once_returned, but react_to_answer does nothing for code 0.
    if (code == answer_nothing)
        refill();
    react_once_returned(code);
}
