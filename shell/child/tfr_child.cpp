#include "shell/child/tfr_child.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>

#include <algorithm>

#include "platform/application.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/frames/dialog_frame.h"
#include "shell/frames/section_frame.h"
#include "shell/texts/ui_texts.h"

namespace {

// The live document windows of each main window: the first one enables the document commands, the
// last one to go disables them.
std::vector<TfrChild*>& live_children()
{
    static std::vector<TfrChild*> children;
    return children;
}

int children_of(const child_host& host)
{
    return int(std::count_if(live_children().begin(), live_children().end(),
                             [&](TfrChild* child) { return &child->host() == &host; }));
}

QObject* main_component(child_host& host, const char* name)
{
    return host.components() ? platform::find_component(host.components(), QString::fromLatin1(name)) : nullptr;
}

void set_visible(QObject* component, bool visible)
{
    if (auto* widget = qobject_cast<QWidget*>(component))
        widget->setVisible(visible);
    else if (auto* action = qobject_cast<QAction*>(component))
        action->setVisible(visible);
}

void set_enabled(QObject* component, bool enabled)
{
    if (auto* menu = qobject_cast<QMenu*>(component))
        menu->menuAction()->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(component))
        widget->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(component))
        action->setEnabled(enabled);
}

// The buttons of a toolbar in toolbar order, dividers included.
std::vector<platform::tool_button*> toolbar_buttons(QObject* toolbar)
{
    if (auto* bar = qobject_cast<platform::toolbar*>(toolbar))
        return bar->buttons();
    return {};
}

void hide_toolbars(child_host& host)
{
    set_visible(main_component(host, "TBR_zestaw_0"), false);
    set_visible(main_component(host, "TBR_zestaw_1"), false);
}

}  // namespace

TfrChild::TfrChild(child_host& host, std::unique_ptr<sett> document, frame_registry& registry, QWidget* parent)
    : QWidget(parent), model(std::move(document)), host_(host), registry_(registry)
{
    setObjectName("frChild");
    resize(560, 474);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    client_ = new QWidget;
    client_->setObjectName("client");
    scroll_->setWidget(client_);
    scroll_->setWidgetResizable(false);
    client_->resize(560, 474);
    scroll_->resize(size());

    save_prompt = ui_text(12);
    import_dialog_ = new platform::file_dialog(this);
    import_dialog_->setObjectName("OpenDialog1");
    import_dialog_->default_ext = "txt";
    import_dialog_->filter = "(*.txt)|*.txt";
    import_dialog_->initial_dir = ".";

    live_children().push_back(this);
    if (children_of(host_) == 1)
        host_.enable_document_menus(true);

    build_frames(model->get_screen_sections());
    show_navigation_state();
    // Sees the focus leave this window's edit boxes and memos.
    qApp->installEventFilter(this);
}

bool TfrChild::is_entry(const QWidget* control)
{
    return qobject_cast<const platform::edit_box*>(control) || qobject_cast<const platform::memo*>(control);
}

bool TfrChild::eventFilter(QObject* watched, QEvent* event)
{
    // An edit box or memo of this window that loses the focus without sending its text (to a menu, to
    // another window, or because another document window was activated, which takes the focus from this
    // one's controls) keeps what was typed in it; a loss that sends it leaves nothing behind.
    if (event->type() == QEvent::FocusOut) {
        auto* control = qobject_cast<QWidget*>(watched);
        if (is_entry(control) && isAncestorOf(control)) {
            if (!platform::focus_out_is_exit(control, *static_cast<QFocusEvent*>(event)))
                left_entry_ = control;
            else if (left_entry_ == control)
                left_entry_ = nullptr;
        }
    }
    return QWidget::eventFilter(watched, event);
}

TfrChild::~TfrChild()
{
    const platform::exit_events_pause closing;
    delete_frames();
    for (auto* child : client_->findChildren<section_frame*>(Qt::FindDirectChildrenOnly))
        delete child;   // frames released earlier and still waiting for their deletion
    model.reset();
    auto& children = live_children();
    children.erase(std::remove(children.begin(), children.end(), this), children.end());
    if (children_of(host_) == 0) {
        host_.enable_document_menus(false);
        hide_toolbars(host_);
    }
    host_.child_gone(*this);
}

namespace {

// The window's size when it is not maximized (that of the window, frame and title bar included).
constexpr QSize normal_window_size(560, 474);

}  // namespace

void TfrChild::fit_client(int width, int height)
{
    fitted_client_ = QSize(width, height);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) {
        resize(*fitted_client_);
        return;
    }
    fit_when_restored_ = sub->isMaximized();
    if (!fit_when_restored_)
        take_normal_size(*sub);
}

void TfrChild::take_normal_size(QMdiSubWindow& window)
{
    // No larger than the document area and inside it: the area has no scroll bars, so a part outside it
    // could not be reached (its border and corner among them), while the window scrolls its own screen.
    const QSize wanted = window.sizeHint();
    const QSize room = window.mdiArea() ? window.mdiArea()->viewport()->size() : QSize();
    if (room.isEmpty()) {   // the area is not laid out yet
        window.resize(wanted);
        return;
    }
    const QSize size = wanted.boundedTo(room);
    const QPoint at(std::clamp(window.x(), 0, room.width() - size.width()),
                    std::clamp(window.y(), 0, room.height() - size.height()));
    window.setGeometry(QRect(at, size));
}

QSize TfrChild::sizeHint() const
{
    if (fitted_client_)
        return *fitted_client_;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? normal_window_size.shrunkBy(sub->contentsMargins()) : normal_window_size;
}

bool TfrChild::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this, &TfrChild::window_state_changed,
                    Qt::UniqueConnection);
    return QWidget::event(event);
}

void TfrChild::window_state_changed(Qt::WindowStates before, Qt::WindowStates now)
{
    // A size a frame asked for while the window was maximized is its size once it is restored.
    const bool restored = (before & Qt::WindowMaximized) && !(now & Qt::WindowMaximized);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && restored && std::exchange(fit_when_restored_, false))
        take_normal_size(*sub);
}

void TfrChild::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scroll_->resize(size());
}

void TfrChild::build_frames(const byte_list& sections)
{
    for (auto section : sections) {
        if (section_frame* frame = registry_.make_frame(section, *this, *model))
            frames_.push_back(frame);
    }
    // The scrolled area covers every frame, so the window scrolls to those that do not fit.
    QRect used;
    for (auto* frame : frames_)
        if (!frame->isHidden())
            used |= frame->geometry();
    client_->resize(std::max(used.right() + 1, scroll_->viewport()->width()),
                    std::max(used.bottom() + 1, scroll_->viewport()->height()));
}

void TfrChild::delete_frames()
{
    for (auto* frame : frames_)
        release_frame(frame);
    frames_.clear();
}

void TfrChild::release_other_frames(section_frame& kept)
{
    for (auto* frame : frames_)
        if (frame != &kept)
            release_frame(frame);
    std::erase_if(frames_, [&kept](section_frame* frame) { return frame != &kept; });
}

void TfrChild::rebuild_screen()
{
    const platform::exit_events_pause rebuilding;
    delete_frames();
    build_frames(model->get_screen_sections());
    show_navigation_state();
}

void TfrChild::show_navigation_state()
{
    std::uint8_t mode = toolbar_wizard;
    byte_list states = model->get_navigation_state(mode);
    update_toolbars(states, mode);
}

void TfrChild::update_toolbars(const byte_list& states, std::uint8_t& mode)
{
    QObject* wizard = main_component(host_, "TBR_zestaw_0");
    QObject* editor = main_component(host_, "TBR_zestaw_1");
    set_visible(wizard, false);
    set_visible(editor, false);
    if (mode == toolbar_wizard) {
        set_visible(wizard, true);
        set_enabled(main_component(host_, "MPD"), false);
        auto buttons = toolbar_buttons(wizard);
        for (std::size_t i = 0; i < states.size() && i < buttons.size(); ++i) {
            buttons[i]->setEnabled(states[i] != button_disabled);
            buttons[i]->set_down(states[i] == button_down);
        }
    } else if (mode == toolbar_editor) {
        set_visible(editor, true);
        set_enabled(main_component(host_, "MPD"), true);
        auto buttons = toolbar_buttons(editor);
        std::size_t b = 0;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (b < buttons.size() && buttons[b]->is_divider())
                ++b;
            if (b >= buttons.size())
                break;
            platform::tool_button* button = buttons[b];
            button->setEnabled(states[i] != button_disabled);
            // State i >= 4 is that of the button of command i, a screen group with its "Go to" item.
            auto* go_to = i >= command_first_group ? qobject_cast<platform::menu_item*>(
                                                         main_component(host_, ("MPD_" + std::to_string(i)).c_str()))
                                                   : nullptr;
            if (go_to)
                go_to->setEnabled(button->isEnabled());
            button->set_down(states[i] == button_down);
            // The current group's "Go to" item is checked directly: the document is already there, so
            // no command goes to it.
            if (states[i] == button_down && go_to)
                go_to->set_checked(true);
            ++b;
        }
    }
}

int TfrChild::show_popup(int popup_id)
{
    if (!is_popup_answer(popup_id) || !registry_.has_dialog(popup_id)) {
        platform::show_message(QString("numer: %1\nnie ma takiego POPupu").arg(popup_id));
        // A pop-up the model did open but no dialog shows would take every later action of the screen.
        if (is_popup_answer(popup_id))
            model->run_command(command_close_popup);
        return answer_nothing;
    }
    std::unique_ptr<dialog_frame> dialog(registry_.make_dialog(popup_id, *this, *model));
    if (!dialog)
        return answer_nothing;
    const int result = dialog->run_modal();
    const std::optional<int> answer = dialog->stored_answer();
    dialog.reset();
    // Cancel (the close box) closes the model's pop-up. So does an OK that left no answer code: the
    // screen must never go on talking to a pop-up the dialog no longer shows.
    const bool answered = result == platform::modal_ok && answer;
    if (!answered)
        model->run_command(command_close_popup);
    // The pop-up's work (or what a cancelled one keeps: a medium imported inside the configurator) is an
    // undo step that discards the redo steps: the toolbars follow, even where the frame has nothing to
    // refresh (answer 4).
    show_navigation_state();
    return answered ? *answer : answer_nothing;
}

void TfrChild::apply_typed_entry()
{
    // The edit box or memo that has the window's input focus, or the one that lost it without sending
    // its text: a box of a frame, a memo, or a box of a sub-frame.
    QWidget* focused = is_entry(focusWidget()) ? focusWidget() : left_entry_.data();
    left_entry_ = nullptr;
    if (!focused)
        return;
    for (auto* frame : frames_)
        if (frame->isAncestorOf(focused)) {
            // The entry's answer may rebuild the screen, which replaces the list; the frame it releases
            // stays alive until the event loop deletes it.
            frame->send_typed_entry(focused);
            return;
        }
}

void TfrChild::FormActivate()
{
    show_navigation_state();
}

void TfrChild::closeEvent(QCloseEvent* event)
{
    // A text still being typed is part of the document that is asked about.
    apply_typed_entry();
    // A document whose last save failed to write is still unsaved, whatever the model counts.
    if (window_link_.unsaved()) {
        int answer = platform::ask_yes_no_cancel(QString::fromStdString(save_prompt));
        if (answer == platform::modal_cancel || (answer == platform::modal_yes && !host_.save_child(*this))) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

QWidget* child_document_window::window()
{
    return &child_;
}

sett& child_document_window::model()
{
    return *child_.model;
}

std::string& child_document_window::short_name()
{
    return child_.short_name;
}

std::string& child_document_window::full_path()
{
    return child_.full_path;
}

void child_document_window::set_caption(const QString& caption)
{
    child_.setWindowTitle(caption);
}

void child_document_window::apply_typed_entry()
{
    child_.apply_typed_entry();
}

void child_document_window::rebuild_screen()
{
    child_.rebuild_screen();
}
