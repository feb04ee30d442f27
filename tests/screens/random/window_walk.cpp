/*
 * Plays a user at random on the application's main window and checks the documents after each
 * step. A step draws one action by weight, carries it out with events, clicks or menu triggers,
 * lets the event loop settle and then compares settings, toolbar, undo ring, relay counters and
 * saved bytes. Modal dialogs block the action that opened them, so an event filter sees them
 * appear and queues a zero timer that drives them from inside their own loop. Actions leave a
 * label in acting_ and a line in the trail; the first fault found is kept with that trail and ends
 * the run. The constructor must install the file and question answers before the first action, and
 * the destructor puts the former ones back.
 */
#include "tests/screens/random/window_walk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <cxxabi.h>

#include <algorithm>
#include <iterator>
#include <cstring>
#include <sstream>
#include <typeinfo>

#include "model/document/sett_qr7.h"
#include "model/functions/relay_outputs.h"
#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/controls.h"
#include "platform/file_io.h"
#include "platform/lcd_picture.h"
#include "platform/menus.h"
#include "platform/timer.h"
#include "app/about_form.h"
#include "shell/child/tfr_child.h"
#include "app/file_names.h"
#include "shell/frames/dialog_frame.h"
#include "shell/frames/section_frame.h"
#include "app/main_window.h"
#include "tests/model/relay_usage.h"
#include "tests/screens/random/medium_files.h"
#include "tests/screens/random/saved_bytes.h"
#include "tests/support/user_gestures.h"

namespace {

// What a user may type: numbers at and beyond every kind of limit, numbers in the wrong form, words,
// formulas sound and broken, letters outside the code pages, the masks of the password boxes, control
// characters, and texts far longer than any box takes.
const std::vector<QString>& hostile_texts()
{
    // Built on the first call and handed out by reference after that, so the long texts below are
    // not made again for each box typed into.
    static const std::vector<QString> texts = [] {
        std::vector<QString> t = {
            "", "0", "-0", "1", "12.5", "2,75", "-3", "99999999", "4294967296", "-2147483649", "1e30", "-1e30",
            "1e-45", "3.4e39", "0.0000001", "1.2.3", "--5", "+5", "1e", ".", ",", " 7 ", "NaN", "inf", "0x1F",
            "abc", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Żółć ąę", "Ω Δ ρ √", "日本", "😀", "\t", "a\nb", "%s%n%d",
            "\"'\\", "****", "123456789", "1234567890", "255.255.255.256", "192.168.1.1", "12:30", "31.02.2025",
            "A.qmW*2", "A.TD+B.TD", "(((1)))", "1/0", "sqrt(-1)", "max(", "A.", "*", "Q", "X.Q1", "1+",
            "exp(1e30)", "A.qmD/2",
        };
        // The last of these three is 5000 characters long but 5002 bytes in UTF-8, because its two
        // closing letters take two bytes each. It tells apart a limit counted in characters from
        // one counted in bytes.
        t.push_back(QString(300, u'A'));
        t.push_back(QString(6000, u'9'));
        t.push_back(QString(4998, u'x') + QString::fromUtf8("ąę"));
        return t;
    }();
    return texts;
}

// What a user means to type: short symbols, plain numbers, names and formulas that the boxes mostly take,
// so that dialogs get far enough to be answered (a new value needs its symbol first).
const std::vector<QString>& sound_texts()
{
    static const std::vector<QString> texts = {"E",  "Q2", "Tx", "V1", "Z9", "H", "5", "100", "0.5", "-20", "1000", "3",
                                               "20", "BOILER", "Pump 2", "Line A", "X1", "A.qm*2", "2+3", "1234",
                                               "ADMIN", "secret12", "abcd1234", "Operator", "12345", "2468"};
    return texts;
}

// The widgets a user can act on.
bool actionable(QWidget* w)
{
    // This list goes together with use() and kind_of(). A type added here alone would fall into
    // kind 5 and, unless it is a QAbstractButton, be pressed at a random point, as the last branch
    // of use() does.
    if (qobject_cast<platform::edit_box*>(w) || qobject_cast<platform::memo*>(w) || qobject_cast<platform::combo_box*>(w) ||
        qobject_cast<platform::check_box*>(w) || qobject_cast<platform::radio_button*>(w) ||
        qobject_cast<platform::button*>(w) || qobject_cast<platform::cell_grid*>(w) ||
        qobject_cast<platform::lcd_picture*>(w) || qobject_cast<platform::check_list_box*>(w) ||
        qobject_cast<platform::tool_button*>(w))
        return true;
    // A label or picture counts only when a mouse handler is set on it; the plain ones would use
    // up steps without doing anything.
    if (auto* link = qobject_cast<platform::label*>(w))
        return bool(link->on_mouse_down);
    if (auto* picture = qobject_cast<platform::image*>(w))
        return bool(picture->on_mouse_down);
    return false;
}

// The kind of a control, so that a kind of which a screen has few is used as often as one of many.
int kind_of(QWidget* w)
{
    // The numbers are nothing but grouping keys for use_a_control(). Their order has no meaning,
    // but two types sharing a number also share one chance of being drawn.
    if (qobject_cast<platform::edit_box*>(w) || qobject_cast<platform::memo*>(w)) return 0;
    if (qobject_cast<platform::combo_box*>(w)) return 1;
    if (qobject_cast<platform::check_box*>(w) || qobject_cast<platform::radio_button*>(w) ||
        qobject_cast<platform::check_list_box*>(w))
        return 2;
    if (qobject_cast<platform::button*>(w) || qobject_cast<platform::tool_button*>(w)) return 3;
    if (qobject_cast<platform::label*>(w) || qobject_cast<platform::image*>(w)) return 4;
    return 5;   // grids and pictures
}

// Gathers the controls that can be used at this moment. findChildren() gives descendants only, so
// a root is not in its own result, and a widget lying under two of the given roots would be listed
// twice and drawn more often.
std::vector<QWidget*> actionable_under(const std::vector<QWidget*>& roots)
{
    std::vector<QWidget*> found;
    for (QWidget* root : roots)
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && actionable(w))
                found.push_back(w);
    return found;
}

// A class name without its namespaces.
std::string type_name(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with
    // std::free and not with delete.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name from the compiler's runtime is used, so that a name comes
    // back in either case.
    const std::string name = status == 0 && plain ? plain.get() : type.name();
    // Cuts after the last separator: "a::b::c" gives "c", and a name without "::" is returned
    // whole.
    const auto last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

// The cast is not checked at run time. It holds as long as the document of each TfrChild is a
// sett_qr7, and nearly every check below rests on that.
sett_qr7& document_of(TfrChild& window) { return static_cast<sett_qr7&>(window.document()); }

// Gives one counter for each relay, in relay order, or an empty list when the document has no
// relay outputs. Callers compare over the length of this list, so an empty one counts as
// unchanged.
std::vector<std::uint32_t> relay_counters(sett_qr7& d)
{
    std::vector<std::uint32_t> counters;
    if (d.groups.relay_outputs)
        for (int r = 0; r < relay_count; ++r) counters.push_back(d.groups.relay_outputs->usage_of(r));
    return counters;
}

}  // namespace

// Prepares the answers to file boxes and questions, then installs them and the event filter. The
// main window must outlive the walk, and the folder must be writable, since imports and saves go
// there.
window_walk::window_walk(TfrMain& main, unsigned seed, const QString& folder)
    : main_(main), random_(seed), folder_(folder)
{
    file_choices files;
    // Answers an import box: one time in six it cancels, otherwise it writes a fresh medium file
    // and returns its path.
    files.import_file = [this](const platform::file_request&) -> QString {
        if (pick(6) == 0) return {};   // cancelled
        // Remembers which action led to the import, so that check_step() can credit a longer media
        // chain to it.
        import_asked_by_ = acting_;
        // One time in 25 the path names a file that does not exist. The error is announced as
        // expected beforehand; step() takes the announcement back when the next step begins.
        if (pick(25) == 0) {
            services_->error_expected = true;
            return QDir(folder_).filePath("no such medium.txt");
        }
        // The kind the document asks for, mostly.
        bool medium = pick(2);
        // When the document waits for a certain kind, that kind is delivered seven times in eight
        // and the other kind once, so that the refusal of a wrong file is tried as well. Without a
        // waiting import the even draw above stands.
        if (TfrChild* window = active_window(); window && document_of(*window).import)
            medium = pick(8) ? document_of(*window).import->kind == import_medium : !medium;
        const std::string text = medium_file_text(random_, medium);
        // Three names are used in turn at random, so a later import overwrites the file of an
        // earlier one and the folder stays small.
        const QString path = QDir(folder_).filePath(QString("import_%1.txt").arg(pick(3)));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(text.data(), qint64(text.size()));
        return path;
    };
    // Offers only paths that save() has recorded as written. Before the first save the list is
    // empty, and the box is answered as cancelled, which also keeps the draw below from having
    // nothing to choose from.
    files.open_file = [this](const platform::file_request&) -> QString {
        if (saved_files_.empty() || pick(6) == 0) return {};
        if (pick(20) == 0) {
            services_->error_expected = true;
            return QDir(folder_).filePath("never saved.set");
        }
        return saved_files_[std::size_t(pick(int(saved_files_.size())))];
    };
    files.save_file = [this](const platform::file_request&) -> QString {
        if (pick(8) == 0) return {};
        // The path is kept because save() needs to know whether a file box really gave one in this
        // step. With only three names, saving over an existing file comes up often.
        last_save_path_ = QDir(folder_).filePath(QString("saved_%1.set").arg(pick(3)));
        return last_save_path_;
    };
    auto services = std::make_unique<random_services>(random_, std::move(files));
    // Ownership passes to the platform below, so this plain pointer is how the walk goes on
    // reading counters and faults. It is valid until the destructor puts the former services back.
    services_ = services.get();
    // Names a question for the tallies: the class of the question the document has open, or the
    // current action with ": menu" when it has none. step() looks for the name "cont_man" among
    // the answers, so a change of the naming here would stop its count of removals.
    services_->question_name = [this]() -> std::string {
        TfrChild* window = active_window();
        if (!window || !document_of(*window).question) return acting_ + ": menu";
        const context& question = *document_of(*window).question;
        return type_name(typeid(question));
    };
    previous_services_ = platform::set_services(std::move(services));
    // Installed on the application object, the filter sees the events of all widgets, so a dialog
    // is caught whichever action opened it.
    qApp->installEventFilter(this);
}

window_walk::~window_walk()
{
    // The filter goes first, so that no dialog shown from here on is driven by a walk that is
    // being taken down. After the next line services_ must not be used again.
    qApp->removeEventFilter(this);
    platform::set_services(std::move(previous_services_));
}

// Adds a line to the trail that fail() prints. Actions call it before they act, so that the line
// is there even when the action itself leads to the fault.
void window_walk::note(const std::string& action)
{
    trail_.push_back(std::to_string(steps_taken) + ": " + action);
    // The length of the trail is read from the environment once. A missing, non-numeric or
    // non-positive value gives 40 lines.
    static const std::size_t kept = [] {
        bool ok = false;
        const int n = qEnvironmentVariableIntValue("K316_RANDOM_TRAIL", &ok);
        return ok && n > 0 ? std::size_t(n) : std::size_t(40);
    }();
    if (trail_.size() > kept) trail_.pop_front();
}

// Keeps the first fault only, since later ones are often just its consequences. It does not
// interrupt anything: callers return by themselves or test fault before they go on.
void window_walk::fail(const std::string& what)
{
    if (!fault.empty()) return;
    fault = "step " + std::to_string(steps_taken) + ": " + what + "\nthe steps before it:\n";
    for (const std::string& line : trail_) fault += "  " + line + "\n";
}

// Gives null when no child is active and also when the active child is not a TfrChild, so callers
// must test the result.
TfrChild* window_walk::active_window() const
{
    document_window* active = main_.active_child();
    return active ? dynamic_cast<TfrChild*>(active->window()) : nullptr;
}

std::vector<TfrChild*> window_walk::windows() const
{
    std::vector<TfrChild*> found;
    for (document_window* w : main_.child_windows())
        if (auto* child = dynamic_cast<TfrChild*>(w->window())) found.push_back(child);
    return found;
}

// Opens a first document outside the step count and checks it at once. The argument is an index
// into the list below, 0 to 7, and is not checked.
void window_walk::open(int start)
{
    static const char* const items[] = {"MPK_11", "MPK_10", "MPK_001", "MPK_002", "MPK_003", "MPK_004", "MPK_005", "MPK_006"};
    note(std::string("open ") + items[start]);
    main_.component<platform::menu_item>(items[start])->trigger();
    settle();
    check_step();
}

// Stops before the next step once a fault is set, so the trail ends close to the action that
// caused it.
void window_walk::run(int steps)
{
    for (int i = 0; i < steps && fault.empty(); ++i) step();
}

// One step: clear the records of the last one, note the state before, act, settle, check. The
// state must be noted before the draw, because the checks measure the action against it.
void window_walk::step()
{
    ++steps_taken;
    services_->error_expected = false;
    cancelled_.clear();
    last_save_path_.clear();
    import_asked_by_.clear();
    services_->answered.clear();
    const int messages_before = services_->messages;
    TfrChild* window = active_window();
    // Zeroed first, because the copy below fills in no more counters than the document has.
    relays_before_ = {};
    // check_step() compares relay counters only if this window is still the active one; the
    // counters of another document would look like a change.
    step_window_ = window;
    if (window) {
        const auto counters = relay_counters(document_of(*window));
        std::copy(counters.begin(), counters.end(), relays_before_.begin());
        media_before_ = document_of(*window).media_index.length;
    }
    if (window != noted_window_) {
        noted_window_ = window;
        // Part of the window's address is noted beside its name, so that two windows of the same
        // name can be told apart in the trail.
        if (window) note("in window " + window->short_name + " (" + std::to_string(reinterpret_cast<std::uintptr_t>(window) % 100000) + ")");
    }
    // The bands below are shares of a thousand: 20 to 699 uses a control on a visible frame, 68
    // steps in a hundred, 700 to 839 navigates, 14 in a hundred, and 970 up runs a chain, three in
    // a hundred. The last branch gets 960 to 969. The limits must keep rising in this order, since
    // each test relies on the ones before it having failed.
    const int r = pick(1000);
    if (!window)
        open_document();
    else if (r < 20)
        touch_unusable(*window);
    else if (r < 700) {
        std::vector<QWidget*> frames;
        int section = 0;
        for (section_frame* frame : window->frames())
            if (frame->isVisible()) frames.push_back(frame);
        if (!frames.empty()) section = static_cast<section_frame*>(frames[std::size_t(pick(int(frames.size())))])->section();
        use_a_control(frames, section);
    } else if (r < 840)
        navigate();
    else if (r < 880) {
        // The key goes where a keyboard would send it, to the widget with the focus, or to the
        // window when nothing has it.
        QWidget* focused = QApplication::focusWidget();
        const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab};
        const int key = keys[pick(3)];
        acting_ = "key";
        note("key " + std::to_string(key) + " to " + (focused ? focused->objectName().toStdString() : "the window"));
        press_key(focused ? focused : window, key);
    } else if (r < 905)
        open_document();
    else if (r < 925)
        save();
    else if (r < 935)
        open_saved();
    else if (r < 945)
        close_window();
    else if (r < 955)
        switch_window();
    else if (r < 960)
        about_box();
    else if (r >= 970)
        chain(*window);
    else {
        std::vector<QWidget*> frames;
        for (section_frame* frame : window->frames())
            if (frame->isVisible()) frames.push_back(frame);
        use_a_control(frames, frames.empty() ? 0 : static_cast<section_frame*>(frames.back())->section());
    }
    // Events and deferred deletions must be through before anything is judged; otherwise a closed
    // window or a late reaction would be measured half done.
    settle();
    // A removal answered: the record went, or it is in use and a message said so.
    for (const auto& [question, choice] : services_->answered)
        if (question == "cont_man" && choice >= 0 && window == active_window() && window) {
            // A dismissed question has the answer -1 and is not counted. The window must also
            // still be active, because the length noted before the step belongs to its document.
            ++reach.removals_asked;
            // With 4 media before the step, 4 after it and one message more, the removal was
            // refused. With 3 after it, the removal counts as asked only.
            if (document_of(*window).media_index.length >= media_before_ && services_->messages > messages_before)
                ++reach.removals_refused;
        }
    check_step();
}

// Draws one control below the given roots and uses it. The section number only labels the action.
// With nothing usable on the screen the step passes without being counted.
void window_walk::use_a_control(const std::vector<QWidget*>& roots, int section)
{
    std::vector<QWidget*> controls = actionable_under(roots);
    if (controls.empty()) return;
    // A kind first, then one control of it.
    std::map<int, std::vector<QWidget*>> by_kind;
    // Only kinds that are present get an entry, so any position drawn in the map leads to at least
    // one control.
    for (QWidget* w : controls) by_kind[kind_of(w)].push_back(w);
    auto kind = by_kind.begin();
    // With thirty edit boxes and one combo box there are two kinds, so the combo box is taken half
    // of the time instead of once in 31.
    std::advance(kind, pick(int(by_kind.size())));
    QWidget* control = kind->second[std::size_t(pick(int(kind->second.size())))];
    // Set before the control is used, because an import or a menu question raised by the use reads
    // this label.
    acting_ = "section " + std::to_string(section);
    ++reach.actions[acting_];
    use(control, controls);
}

// Performs a gesture on a control that is greyed or hidden. For a greyed one the saved bytes and
// the number of messages must stay as they were. For a hidden one nothing is compared here, and
// only the usual checks after the step apply.
void window_walk::touch_unusable(TfrChild& window)
{
    std::vector<QWidget*> unusable;
    for (section_frame* frame : window.frames())
        for (QWidget* w : frame->findChildren<QWidget*>())
            if (actionable(w) && (!w->isEnabled() || !w->isVisible())) unusable.push_back(w);
    if (unusable.empty()) return;
    QWidget* control = unusable[std::size_t(pick(int(unusable.size())))];
    const gesture g = every_gesture[std::size_t(pick(int(every_gesture.size())))];
    // State and name are read before the gesture, since the control may have changed or gone by
    // the time the result is judged.
    const bool greyed = !control->isEnabled();
    const std::string name = control->objectName().toStdString();
    acting_ = greyed ? "greyed control" : "hidden control";
    ++reach.actions[acting_];
    note(std::string(gesture_name(g)) + " on the " + acting_ + " " + name);
    byte_list before;
    const int messages = services_->messages;
    if (greyed) {
        // Judged alone: the box holding the focus lets it go first, so that no focus the gesture moves
        // sends that box's text.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        // Taken after the focus was cleared, so that a text sent by the box losing it belongs to
        // the state before the gesture.
        before = saved_bytes(document_of(window));
    }
    {
        // The guard lives for this block only: the gesture, the dismissal of popups and the
        // settling run under it, and it has ended when the comparison starts.
        const menus_dismissed menus;
        perform(*control, g);
        dismiss_popups();
        settle();
    }
    if (greyed && (saved_bytes(document_of(window)) != before || services_->messages != messages))
        fail(std::string("a ") + gesture_name(g) + " on the greyed " + name + " changed something");
}

// Acts on one control in the way its type calls for. The order of the tests matters: check boxes,
// radio buttons, push buttons and tool buttons share the QAbstractButton branch, and what no test
// matches is pressed at a random point. The second argument is only for type_into(), which may
// move on to one of those controls.
void window_walk::use(QWidget* control, const std::vector<QWidget*>& others)
{
    const std::string name = control->objectName().toStdString();
    // Two presses in three use the left button, one the right.
    const auto button = [this] { return pick(3) ? Qt::LeftButton : Qt::RightButton; };
    // A press gives the focus to what takes it, and an edit box left for it sends its text.
    if (control->focusPolicy() & Qt::ClickFocus) control->setFocus(Qt::MouseFocusReason);
    if (qobject_cast<platform::edit_box*>(control) || qobject_cast<platform::memo*>(control)) {
        type_into(control, others);
    } else if (auto* combo = qobject_cast<platform::combo_box*>(control)) {
        if (combo->count() == 0) return;
        const int index = pick(combo->count());
        note("choose " + std::to_string(index) + " in " + name);
        combo->choose(index);
    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
        // Noted before the click, because the click may open a dialog that runs to its end, or
        // remove the button, before it returns.
        note("click " + name + " \"" + box->text().toStdString() + "\"");
        box->click();
    } else if (auto* grid = qobject_cast<platform::cell_grid*>(control)) {
        // A grid without rows or columns has no cell to draw. The same test guards the empty combo
        // box and the empty list.
        if (grid->row_count() == 0 || grid->col_count() == 0) return;
        int row = pick(grid->row_count()), column = pick(grid->col_count());
        // Mostly a cell that shows something: links, names and values sit there.
        for (int tries = 0; tries < 8 && grid->cell(column, row).isEmpty() && pick(4) != 0; ++tries) {
            // At most eight new draws are made, and an empty cell is kept one time in four, so
            // empty cells are pressed too, only less often.
            row = pick(grid->row_count());
            column = pick(grid->col_count());
        }
        const Qt::MouseButton b = button();
        note("press " + std::string(b == Qt::LeftButton ? "" : "right ") + name + " cell " + std::to_string(column) + "," +
             std::to_string(row) + " \"" + grid->cell(column, row).left(40).toStdString() + "\"");
        // The press is sent to the viewport, because that is the widget which receives mouse
        // events in a scroll area and in whose coordinates the cells lie. Cells are addressed
        // column first.
        mouse_press(grid->viewport(), grid->cell_rect(column, row).center(), b);
    } else if (auto* list = qobject_cast<platform::check_list_box*>(control)) {
        if (list->item_count() == 0) return;
        const int item = pick(list->item_count());
        note("press " + name + " item " + std::to_string(item));
        mouse_press(list, list->item_rect(item).center(), Qt::LeftButton);
    } else {
        const Qt::MouseButton b = button();
        // A control of zero width or height still gives a bound of 1, so the draw has a valid
        // range and the point becomes 0 there.
        const QPoint at(pick(std::max(1, control->width())), pick(std::max(1, control->height())));
        note("press " + std::string(b == Qt::LeftButton ? "" : "right ") + name + " at " + std::to_string(at.x()) + "," +
             std::to_string(at.y()));
        mouse_press(control, at, b);
    }
}

// Puts a text into an edit box or memo and then mostly does something that sends it. The control
// must be one of those two types, since anything that is not an edit box is treated as a memo. A
// read-only one keeps its text and only gets the key or the change of focus.
void window_walk::type_into(QWidget* control, const std::vector<QWidget*>& others)
{
    const std::string name = control->objectName().toStdString();
    // Turns null if setting the text makes the control go away, which is tested before the focus
    // is moved on.
    QPointer<QWidget> typed = control;
    auto* box = qobject_cast<platform::edit_box*>(control);
    auto* memo = qobject_cast<platform::memo*>(control);
    const bool read_only = box ? box->isReadOnly() : memo->isReadOnly();
    if (!read_only) {
        // Two draws in five give a sound text and three a hostile one.
        const auto& texts = pick(5) < 2 ? sound_texts() : hostile_texts();
        const QString text = texts[std::size_t(pick(int(texts.size())))];
        // The trail shows the first 20 characters and, for longer texts, the full length: the text
        // of 6000 digits appears as 20 of them, three dots and (6000).
        note("type \"" + text.left(20).toStdString() + (text.size() > 20 ? "...\" (" + std::to_string(text.size()) + ")" : "\"") +
             " into " + name);
        // As typed: the control counts as changed by the user.
        if (box) {
            box->setText(text);
            // Setting the text of a Qt line edit clears its modified flag, so the flag must be set
            // afterwards. In the other order the text would count as put there by the program.
            box->setModified(true);
        } else {
            memo->set_text(text);
            memo->document()->setModified(true);
        }
    } else {
        note("enter " + name);
    }
    // Then Enter, Escape, another control (the text is sent on leaving), or nothing: the text waits for a
    // command that leaves the screen.
    switch (pick(7)) {
    // Of seven draws, three press Enter, one presses Escape, two leave for another control and one
    // does nothing.
    case 0:
    case 1:
    case 2:
        note("Enter");
        press_key(control, Qt::Key_Return);
        break;
    case 3:
        note("Escape");
        press_key(control, Qt::Key_Escape);
        break;
    case 4:
    case 5: {
        // The draw may hit the control itself or one that takes no focus from a click. Then the
        // text stays in the box unsent, as in the default case.
        QWidget* next = others[std::size_t(pick(int(others.size())))];
        if (typed && next != control && (next->focusPolicy() & Qt::ClickFocus)) {
            note("leave for " + next->objectName().toStdString());
            next->setFocus(Qt::MouseFocusReason);
        }
        break;
    }
    default:
        break;
    }
}

// Sends a press and a release directly to the target and returns when both are handled. Anything
// the key sets off, a nested dialog included, may run before that.
void window_walk::press_key(QWidget* target, int key)
{
    // The press may destroy its target, for instance when Enter closes a form, so the release goes
    // only to a widget that still exists.
    const QPointer<QWidget> to = target;
    // Carries the character a keyboard would give with the key, for handlers that read the event's
    // text instead of its key code.
    const QString text = key == Qt::Key_Return ? "\r" : key == Qt::Key_Escape ? "\x1b" : key == Qt::Key_Tab ? "\t" : "";
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    if (to) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    }
}

// Sends only the press, without a release: labels and pictures are offered to the walk for their
// mouse-down handler. The target is not touched again after the event, since handling it may have
// removed the widget.
void window_walk::mouse_press(QWidget* target, QPoint at, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Moves to another screen, one time in three through the "MPD" menu when that is enabled,
// otherwise by a toolbar button. If the menu has no enabled item, the toolbar is used after all.
void window_walk::navigate()
{
    acting_ = "toolbar";
    auto* go_to = main_.component<QAction>("MPD");
    if (go_to && go_to->isEnabled() && pick(3) == 0) {
        std::vector<platform::menu_item*> items;
        // Both ends of the range belong to it. Numbers for which the main window has no item are
        // passed over.
        for (int n = command_first_group; n <= command_last_group; ++n)
            if (auto* item = main_.component<platform::menu_item>("MPD_" + QString::number(n)); item && item->isEnabled())
                items.push_back(item);
        if (!items.empty()) {
            platform::menu_item* item = items[std::size_t(pick(int(items.size())))];
            note("Go to " + item->objectName().toStdString());
            ++reach.actions["go to"];
            item->trigger();
            return;
        }
    }
    std::vector<platform::tool_button*> buttons;
    // Both toolbars are looked through, but a hidden one adds nothing, so the draw is among the
    // buttons of the mode now shown.
    for (const char* bar : {"TBR_zestaw_0", "TBR_zestaw_1"})
        if (auto* toolbar = main_.component<platform::toolbar>(bar); toolbar && toolbar->isVisible())
            for (platform::tool_button* b : toolbar->buttons())
                if (!b->is_divider() && b->isEnabled() && b->isVisible()) buttons.push_back(b);
    if (buttons.empty()) return;
    platform::tool_button* b = buttons[std::size_t(pick(int(buttons.size())))];
    note("toolbar " + b->objectName().toStdString());
    ++reach.actions["toolbar " + b->objectName().toStdString()];
    b->click();
}

void window_walk::open_document()
{
    acting_ = "file";
    // Three windows are the limit: a step that would open a fourth closes one instead. This bounds
    // the work of check_step(), which goes through each open document after each step.
    if (windows().size() >= 3) {
        close_window();
        return;
    }
    static const char* const items[] = {"MPK_11", "MPK_10", "MPK_001", "MPK_002", "MPK_003", "MPK_004", "MPK_005", "MPK_006"};
    // Two draws in three take one of the first two items; the rest take one of the six others,
    // index 2 + 0 to 2 + 5.
    const char* item = items[pick(3) ? pick(2) : 2 + pick(6)];
    note(std::string("open ") + item);
    ++reach.actions["new or typical"];
    main_.component<platform::menu_item>(item)->trigger();
}

// Saves through the menu, evenly by "Save" or "Save as", and compares the written files with the
// document at once, before another action can change it.
void window_walk::save()
{
    acting_ = "file";
    TfrChild* window = active_window();
    const bool as = pick(2);
    const char* item = as ? "MPK_03" : "MPK_02";
    auto* action = main_.component<platform::menu_item>(item);
    if (!window || !action->isEnabled()) return;
    note(as ? "Save as" : "Save");
    // The number of errors before the command: if it has grown afterwards, the save failed, and
    // there is no new file to compare.
    const int errors = services_->errors_shown;
    action->trigger();
    // Written when the document has a path now and no error was shown.
    if (services_->errors_shown != errors || window->full_path.empty()) return;
    const QString path = QString::fromStdString(window->full_path);
    // A cancelled "Save as" leaves last_save_path_ empty while the document may still have its old
    // path. Nothing was written then, so the old file must not be compared with the changed
    // settings.
    if (!last_save_path_.isEmpty() || !as) {
        ++reach.saves;
        // Each path is listed once, so that a file saved many times is no likelier to be opened
        // again than the others.
        if (std::find(saved_files_.begin(), saved_files_.end(), path) == saved_files_.end()) saved_files_.push_back(path);
        check_saved_file(*window, path);
    }
}

void window_walk::open_saved()
{
    acting_ = "file";
    if (windows().size() >= 3) {
        close_window();
        return;
    }
    // The path comes from the answer set up in the constructor, which may also cancel or name a
    // file that does not exist.
    note("Open");
    ++reach.actions["open"];
    main_.component<platform::menu_item>("MPK_01")->trigger();
}

void window_walk::close_window()
{
    acting_ = "file";
    QMdiSubWindow* sub = main_.document_area()->activeSubWindow();
    // The area has no active window while it is not active itself. The current one is the window
    // that would be active then, so closing works without the focus too.
    if (!sub) sub = main_.document_area()->currentSubWindow();
    if (!sub) return;
    note("close the window");
    ++reach.actions["close"];
    // This sends a close event, so the window can still ask about unsaved changes and refuse.
    sub->close();
}

void window_walk::switch_window()
{
    acting_ = "window";
    QMenu* menu = main_.component<platform::menu_item>("MOO")->sub_menu();
    if (!main_.component<QAction>("MOO")->isEnabled()) return;
    // The menu is not really shown, so the signal is emitted by hand. Whatever brings the list of
    // windows up to date on showing has then run before the actions are read.
    emit menu->aboutToShow();
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items.push_back(a);
    if (items.isEmpty()) return;
    QAction* item = items[pick(int(items.size()))];
    note("Window " + item->text().toStdString());
    ++reach.actions["window"];
    item->trigger();
}

void window_walk::about_box()
{
    acting_ = "about";
    note("About");
    ++reach.actions["about"];
    // The form this shows is answered and closed by drive_about_box(), which the event filter
    // schedules.
    main_.component<platform::menu_item>("MPC_00")->trigger();
}

void window_walk::settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Processing events does not by itself carry out each deleteLater() asked for at this loop
    // level. Sending the deferred deletions makes closed windows really go before they are looked
    // for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Now and then the deferred reactions' timers come due.
    if (pick(2) == 0) {
        // Enabled timers are fired at once instead of being waited for, and a second round handles
        // what they posted. This is done half of the time, so that in the other half the next
        // action meets a reaction still pending.
        platform::timer::fire_enabled_timers();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Watches for the first showing of a dialog or the about form and schedules its driver. The event
// itself is passed on unchanged.
bool window_walk::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !driven_.count(watched)) {
        if (auto* dialog = qobject_cast<dialog_frame*>(watched)) {
            // Marked as driven, so that a dialog hidden and shown again does not get a second
            // driver.
            driven_.insert(watched);
            QPointer<dialog_frame> shown = dialog;
            // The timer runs out once the dialog's own loop is turning, when the dialog can take
            // input. With the dialog as context the call is dropped if the dialog is destroyed
            // first, and the guarded pointer covers its disappearance later on.
            QTimer::singleShot(0, dialog, [this, shown] { drive_dialog(shown); });
        } else if (auto* about = qobject_cast<TFoprog*>(watched)) {
            driven_.insert(watched);
            QPointer<QWidget> shown = about;
            QTimer::singleShot(0, about, [this, shown] { drive_about_box(shown); });
        }
    }
    // A new widget may get the address of a destroyed one. If the old entry stayed, the new dialog
    // would pass for driven and nobody would close it.
    if (event->type() == QEvent::Destroy) driven_.erase(watched);
    return QObject::eventFilter(watched, event);
}

// Plays a dialog from inside its modal loop: fill it, use some controls, perhaps click a button,
// then force it closed. Using a control may open another dialog, whose driver runs nested in this
// one. The dialog may close or vanish at each action, so pointer and visibility are tested again
// after each.
void window_walk::drive_dialog(QPointer<dialog_frame> dialog)
{
    if (!dialog || !dialog->isVisible()) return;
    const int id = dialog->popup_id();
    auto* window = dynamic_cast<TfrChild*>(&dialog->child);
    // Only the outermost dialog records the state before it. A nested one opens amid the changes
    // of its parent, so its cancelling is not compared.
    const bool outermost = dialog_depth_++ == 0;
    cancelled_dialog before{window, id, 0, {}};
    if (outermost) {
        sett_qr7& d = document_of(*window);
        before.ring = d.undo().ring_position;
        const auto snapshot = d.undo().snapshot(d.undo().entry_in_use());
        // Copied out, because the ring entry it comes from may be overwritten while the dialog is
        // open.
        before.snapshot.assign(snapshot.begin(), snapshot.end());
        before.media = d.media_index.length;
    }
    note("dialog " + std::to_string(id) + " opens");
    // Kept to be put back at the end, so that what follows in the same step is credited to the
    // action that opened the dialog.
    const std::string acting = acting_;
    // Now and then every box of the dialog first gets one sound text, as a user fills in a name and a
    // password twice: the password dialogs take nothing less.
    if (guided_ && guide_dialog(*dialog, id)) {
        // filled by the chain that opened it
    } else if (pick(3) == 0) {
        static const QString fills[] = {"12345", "2468", "1357", "BOILER", "Q2"};
        const QString text = fills[pick(int(std::size(fills)))];
        note("fill dialog " + std::to_string(id) + " with \"" + text.toStdString() + "\"");
        // Enter in one box may close the dialog or rebuild its boxes, so the list holds guarded
        // pointers that turn null for boxes which are gone.
        std::vector<QPointer<platform::edit_box>> boxes;
        for (auto* box : dialog->findChildren<platform::edit_box*>()) boxes.emplace_back(box);
        for (const QPointer<platform::edit_box>& box : boxes) {
            if (!dialog || !dialog->isVisible()) break;
            if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            box->setFocus(Qt::MouseFocusReason);
            box->setText(text);
            box->setModified(true);
            // Enter sends the text of this box before the next one is filled, so reactions that
            // enable or hide later boxes have happened when those are tested.
            press_key(box, Qt::Key_Return);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    // Between 0 and 15 actions, fewer if one of them closes the dialog.
    for (int actions = pick(16); actions > 0 && dialog && dialog->isVisible(); --actions) {
        acting_ = "dialog " + std::to_string(id);
        if (pick(10) == 0) {
            QWidget* focused = QApplication::focusWidget();
            const int key = pick(3) ? Qt::Key_Return : Qt::Key_Escape;
            note(std::string(key == Qt::Key_Return ? "Enter" : "Escape") + " in dialog " + std::to_string(id));
            // The focus may lie outside this dialog, for instance in the window behind it. The key
            // then goes to the dialog, so that no other screen receives it.
            press_key(focused && dialog->isAncestorOf(focused) ? focused : dialog.data(), key);
        } else {
            use_a_control({dialog.data()}, id);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Now and then one of the dialog's buttons last: most dialogs close themselves through one.
    if (dialog && dialog->isVisible() && pick(2)) {
        std::vector<platform::button*> buttons;
        for (auto* b : dialog->findChildren<platform::button*>())
            if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
        if (!buttons.empty()) {
            acting_ = "dialog " + std::to_string(id);
            platform::button* b = buttons[std::size_t(pick(int(buttons.size())))];
            note("click " + b->objectName().toStdString() + " \"" + b->text().toStdString() + "\" last");
            b->click();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    if (dialog && dialog->isVisible()) {
        // Half of the draws use the close box, a quarter each Escape and Enter. Enter need not
        // close the dialog, hence the test after this switch.
        switch (pick(4)) {
        case 0:
            note("Escape closes dialog " + std::to_string(id));
            press_key(dialog, Qt::Key_Escape);
            break;
        case 1:
            note("Enter in dialog " + std::to_string(id));
            press_key(dialog, Qt::Key_Return);
            break;
        default:
            note("close box of dialog " + std::to_string(id));
            dialog->reject();
            break;
        }
    }
    // A dialog still open after the key is rejected here; left standing, it would keep the action
    // that opened it, and with it the whole walk, waiting.
    if (dialog && dialog->isVisible()) {
        note("close box of dialog " + std::to_string(id));
        dialog->reject();
    }
    acting_ = acting;
    --dialog_depth_;
    if (!dialog) {
        fail("dialog " + std::to_string(id) + " was deleted inside its own modal loop");
        return;
    }
    // An accepted result without a stored answer also counts as cancelled, because the document
    // then gets nothing to apply.
    const bool cancelled = dialog->modal_result() != platform::modal_ok || !dialog->stored_answer();
    ++reach.dialogs[id][cancelled ? 1 : 0];
    note("dialog " + std::to_string(id) + (cancelled ? " cancelled" : " closed with an answer"));
    // Only collected here. The comparison waits until the loops have ended and the events are
    // through.
    if (outermost && cancelled) cancelled_.push_back(std::move(before));
}

void window_walk::drive_about_box(QPointer<QWidget> form)
{
    if (!form || !form->isVisible()) return;
    // The cast holds because the event filter schedules this function for a TFoprog only.
    auto* about = static_cast<TFoprog*>(form.data());
    // A language button where the form shows them, then OK, Escape or the close box.
    std::vector<platform::tool_button*> languages;
    for (auto* b : about->findChildren<platform::tool_button*>())
        if (b->isVisible() && b->isEnabled()) languages.push_back(b);
    if (!languages.empty() && pick(2)) {
        platform::tool_button* b = languages[std::size_t(pick(int(languages.size())))];
        note("language " + b->objectName().toStdString());
        b->click();
    }
    // The click on a language may have closed or replaced the form, so it is tested again before a
    // way out is chosen.
    if (!form || !form->isVisible()) return;
    switch (pick(3)) {
    case 0:
        if (auto* ok = platform::find_component_as<platform::button>(about, "Button1")) ok->click();
        break;
    case 1:
        press_key(about, Qt::Key_Escape);
        break;
    default:
        about->reject();
    }
    // Covers a missing "Button1" and a key that did not close the form, so the modal loop ends in
    // each case.
    if (form && form->isVisible()) about->reject();
}

// Holds the saved file and its report against the document in memory, and the document must count
// as saved. It must run straight after the save, since any later change would show up as a
// difference.
void window_walk::check_saved_file(TfrChild& window, const QString& path)
{
    sett_qr7& d = document_of(window);
    byte_list on_disk, report;
    std::string error;
    if (!platform::read_whole_file(path.toStdString(), on_disk, error)) return fail("the saved file cannot be read: " + error);
    if (!platform::read_whole_file(report_path(path.toStdString()), report, error))
        return fail("the report beside the saved file cannot be read: " + error);
    if (on_disk != saved_bytes(d)) fail("the saved file differs from the document's bytes");
    const std::string text = d.export_text();
    if (std::string(report.begin(), report.end()) != text) fail("the saved report differs from the document's");
    if (window.as_document_window().unsaved()) fail("a document just saved counts as unsaved");
}

// Runs the checks after a step, from the general to the particular, and stops at the first fault.
// Along the way it tallies which screens, sections and changes the walk has reached.
void window_walk::check_step()
{
    if (!fault.empty()) return;
    // Dialogs are driven to their end inside the action that opens them, so one that is still
    // modal here escaped its driver.
    if (QApplication::activeModalWidget())
        return fail("a modal window is left open: " + QApplication::activeModalWidget()->objectName().toStdString());
    if (!services_->faults.empty()) return fail(services_->faults.front());
    const std::vector<TfrChild*> open = windows();
    // A closed window's watch goes with it.
    std::erase_if(watches_, [&](const auto& entry) {
        return std::find(open.begin(), open.end(), entry.first) == open.end();
    });
    check_cancelled_dialogs();
    if (!fault.empty()) return;
    if (TfrChild* window = active_window()) {
        sett_qr7& d = document_of(*window);
        const auto counters = relay_counters(d);
        if (window == step_window_ && !std::equal(counters.begin(), counters.end(), relays_before_.begin()))
            ++reach.relay_changes[acting_];
        if (d.media_index.length > media_before_) {
            ++reach.imports;
            // The label stems from the file box of this step. It is empty when no box was answered
            // with a path, and then the import counts in the total alone.
            if (!import_asked_by_.empty()) ++reach.imports_from[import_asked_by_];
        }
        if (d.media_index.length < media_before_) ++reach.removals;
        ++reach.screens[(d.wizard ? "wizard step " : "group ") + std::to_string(d.where().group)];
        for (section_frame* frame : window->frames()) ++reach.sections[frame->section()];
    }
    if (TfrChild* window = active_window()) {
        check_toolbar(*window);
        if (!fault.empty()) return;
    }
    for (TfrChild* window : open) {
        // The lookup creates a watch for a window met for the first time. The clean-up above
        // matters here too: a new window at the address of a closed one would otherwise inherit
        // its watch.
        check_document(*window, watches_[window]);
        if (!fault.empty()) return;
    }
}

// A cancelled dialog left the settings as they were before it opened. Checked after the step, and by a
// chain after each of its actions, since a later dialog of the same step may change them rightly.
void window_walk::check_cancelled_dialogs()
{
    for (const cancelled_dialog& c : cancelled_) {
        if (!c.window) continue;
        ++reach.cancel_checks;
        sett_qr7& d = document_of(*c.window);
        // A medium imported inside the configurator stays when it is cancelled, as one change of its own:
        // one undo step back from it holds the settings as they were before the dialog opened. (In the
        // wizard the ring keeps no steps to compare with.)
        const bool kept_import = d.media_index.length > c.media;
        if (kept_import && d.wizard) continue;
        // Picks the entry one place back in the ring. Adding the size before the remainder keeps
        // the index from going negative: position 0 gives undo_ring_size - 1.
        const int compared = kept_import ? (d.undo().ring_position + undo_ring_size - 1) % undo_ring_size : d.undo().entry_in_use();
        // With the ring at 4 before the dialog, 4 is expected after a plain cancel and 5 after one
        // with a kept import. The cast makes 255 + 1 wrap to 0, as a one-byte position does.
        const std::uint8_t expected_ring = static_cast<std::uint8_t>(c.ring + (kept_import ? 1 : 0));
        const auto snapshot = d.undo().snapshot(compared);
        // Three things must agree: the ring's position, the bytes of the entry compared, and the
        // live settings with the entry in use. The last one catches a change that was made without
        // being recorded in the ring.
        if (d.undo().ring_position != expected_ring || !std::equal(snapshot.begin(), snapshot.end(), c.snapshot.begin(), c.snapshot.end()) ||
            !d.undo().holds(d.undo().entry_in_use(), d))
        {
            // Finds the first differing byte for the message. If it equals the full size, the
            // bytes agree and the ring's position or the live settings are at fault.
            std::size_t first = 0;
            while (first < snapshot.size() && first < c.snapshot.size() && snapshot[first] == c.snapshot[first]) ++first;
            fail("dialog " + std::to_string(c.popup_id) + " was cancelled, and the settings differ from those before it opened (ring " +
                 std::to_string(c.ring) + " -> " + std::to_string(d.undo().ring_position) + ", media chain " + std::to_string(c.media) +
                 " -> " + std::to_string(d.media_index.length) + ", first difference at " + std::to_string(first) + " of " +
                 std::to_string(snapshot.size()) + ")");
            break;
        }
    }
    // Emptied after the comparison, so that a second call in the same step does not judge a dialog
    // again after later, rightful changes.
    cancelled_.clear();
}

void window_walk::check_toolbar(TfrChild& window)
{
    // A reaction that waits for a timer of the window updates the toolbar when it runs.
    for (auto* timer : window.findChildren<platform::timer*>())
        if (timer->enabled() && timer->interval() > 0) return;
    std::uint8_t mode = 0;
    // The call also fills in the mode, so it must come before the toolbar is chosen. The states
    // are listed in the order of the buttons, without dividers.
    const byte_list states = window.document().get_navigation_state(mode);
    auto* wizard = main_.component<platform::toolbar>("TBR_zestaw_0");
    auto* editor = main_.component<platform::toolbar>("TBR_zestaw_1");
    platform::toolbar* shown = mode == toolbar_wizard ? wizard : editor;
    // Of the two toolbars the one for the document's mode must be visible and the other hidden.
    if (!shown->isVisible() || (mode == toolbar_wizard ? editor : wizard)->isVisible())
        return fail("the toolbar of the other mode is shown");
    std::size_t i = 0;
    for (platform::tool_button* b : shown->buttons()) {
        // Dividers have no state in the list. Skipping them without moving the index keeps buttons
        // and states in line; buttons beyond the end of the list are not judged.
        if (b->is_divider()) continue;
        if (i >= states.size()) break;
        if (b->isEnabled() != (states[i] != button_disabled))
            return fail("toolbar button " + b->objectName().toStdString() + (b->isEnabled() ? " is enabled" : " is disabled") +
                        ", the document's state is " + std::to_string(states[i]));
        ++i;
    }
}

// Checks one document, active or not, and keeps its watch up to date. The watch holds a starting
// point, ring position and bytes, from which undo is tested later.
void window_walk::check_document(TfrChild& window, document_watch& watch)
{
    sett_qr7& d = document_of(window);
    if (!d.popups.empty()) return fail("a pop-up of the model is left open");
    if (!d.undo().holds(d.undo().entry_in_use(), d)) return fail("the undo ring does not hold the present settings");
    if (const std::string faults = relay_usage_faults(d); !faults.empty()) return fail("relay counters: " + faults);
    const bool active = &window == active_window();
    // The steps undo must take back: from the last start, as long as the ring holds them.
    const int ahead = static_cast<std::int8_t>(d.undo().ring_position - watch.ring);
    if (d.wizard || !watch.started || ahead < 0 || ahead > undo_step_limit) {
        // A new start is taken when the old one can no longer be reached by undo. In the wizard
        // the watch stays unstarted, so a fresh start is made in the first check after it is left.
        watch.started = !d.wizard;
        watch.ring = d.undo().ring_position;
        watch.bytes = saved_bytes(d);
        // The next undo test comes 10 to 39 steps from now, leaving time for changes to gather.
        watch.next_undo_check = steps_taken + 10 + pick(30);
    } else if (active && ahead > 0 && steps_taken >= watch.next_undo_check) {
        // Only for the active window, because the test clicks the main window's undo and redo
        // buttons, which serve that one.
        check_undo_to_start(window, watch);
        if (!fault.empty()) return;
    }
    // The report beside a saved file says what the file says: checked when the bytes changed, at most
    // every few steps.
    if (active && steps_taken - watch.last_report_step >= 5) {
        byte_list bytes = saved_bytes(d);
        if (bytes != watch.reported) {
            ++reach.report_checks;
            // Moved on only when a check is really made, so a change after a quiet stretch is
            // checked at once, and then not again for five steps.
            watch.last_report_step = steps_taken;
            if (const std::string problem = saved_report_problem(d); !problem.empty()) return fail(problem);
            watch.reported = std::move(bytes);
        }
    }
}

// Undoes all changes since the start of the watch and redoes them. The bytes must match the start
// after the one and the present after the other, so on success the document ends as it was.
void window_walk::check_undo_to_start(TfrChild& window, document_watch& watch)
{
    sett_qr7& d = document_of(window);
    // The first click of undo applies a text still being typed, which may be a change of its own: it is
    // applied first, and the steps counted after it.
    window.apply_typed_entry();
    settle();
    if (!services_->faults.empty()) return fail(services_->faults.front());
    // Counted again, because the typed entry just applied may have added a step. One undo too few
    // would make the bytes at the start look wrong.
    const int steps = static_cast<std::int8_t>(d.undo().ring_position - watch.ring);
    if (steps <= 0 || steps > undo_step_limit) {
        // With no step left, or more than the limit, there is nothing to undo to. The present
        // becomes the new start.
        watch.ring = d.undo().ring_position;
        watch.bytes = saved_bytes(d);
        return;
    }
    // Taken after the typed entry was applied, because redo must lead back to this state.
    const byte_list present = saved_bytes(d);
    ++reach.undo_checks;
    note("undo " + std::to_string(steps) + " steps back to the start, and redo them");
    for (const char* command : {"TB1_0", "TB1_1"}) {
        for (int i = 0; i < steps; ++i) {
            auto* b = main_.component<platform::tool_button>(command);
            if (!b->isEnabled() || !b->isVisible())
                return fail(std::string(command) + " is not offered after " + std::to_string(i) + " of " + std::to_string(steps) +
                            " steps");
            b->click();
            // The toolbar must have caught up before the next round reads whether the button is
            // enabled.
            settle();
            if (!services_->faults.empty()) return fail(services_->faults.front());
        }
        const byte_list reached = saved_bytes(d);
        if (command == std::string("TB1_0") && reached != watch.bytes) {
            std::string where;
            int shown = 0;
            // Lists up to twelve differing positions as offset:expected->found. Only the common
            // length is compared, so if the lengths alone differ the list is empty and the size in
            // the message is the clue.
            for (std::size_t i = 0; i < std::min(reached.size(), watch.bytes.size()) && shown < 12; ++i)
                if (reached[i] != watch.bytes[i]) {
                    where += " " + std::to_string(i) + ":" + std::to_string(watch.bytes[i]) + "->" + std::to_string(reached[i]);
                    ++shown;
                }
            return fail("undo back to the start gives other bytes (of " + std::to_string(reached.size()) + " at" + where + ")");
        }
        if (command == std::string("TB1_1") && reached != present) return fail("redo back from the start gives other bytes");
    }
    // The present becomes the new start, so the next test covers only the changes made after this
    // one.
    watch.ring = d.undo().ring_position;
    watch.bytes = present;
    watch.next_undo_check = steps_taken + 10 + pick(30);
}

// Puts the tallies into readable lines that show what the walk reached and what it missed. It
// reads the installed services as well, so it must be called while the walk exists.
std::string window_walk::summary() const
{
    std::ostringstream s;
    s << steps_taken << " steps; saves " << reach.saves << ", imports " << reach.imports << ", removals " << reach.removals
      << ", undo checks " << reach.undo_checks << ", report checks " << reach.report_checks << ", cancelled dialogs checked "
      << reach.cancel_checks << "\n";
    s << "removals answered " << reach.removals_asked << ", of records in use " << reach.removals_refused << "; imports from:";
    for (const auto& [where, n] : reach.imports_from) s << " [" << where << "] " << n;
    s << "\n";
    s << "screens:";
    for (const auto& [screen, n] : reach.screens) s << " [" << screen << "] " << n;
    s << "\nsections:";
    for (const auto& [section, n] : reach.sections) s << " " << section << ":" << n;
    s << "\ndialogs (answered/cancelled):";
    for (const auto& [id, n] : reach.dialogs) s << " " << id << ":" << n[0] << "/" << n[1];
    s << "\nrelay counters changed by:";
    for (const auto& [where, n] : reach.relay_changes) s << " [" << where << "] " << n;
    s << "\nquestions (answer: times, -1 dismissed):";
    for (const auto& [question, answers] : services_->menus) {
        s << "\n  " << question << ":";
        for (const auto& [answer, n] : answers) s << " " << answer << ":" << n;
    }
    s << "\nyes/no questions (yes/no):";
    for (const auto& [text, n] : services_->yes_no) s << "\n  " << text << ": " << n.first << "/" << n.second;
    s << "\nactions:";
    for (const auto& [action, n] : reach.actions) s << " [" << action << "] " << n;
    s << "\n";
    return s.str();
}
