/*
 * Turns action texts such as press:NAME into screen_action values and carries them out on live
 * widgets. An action on a control goes to perform_screen_action, which finds the control by name,
 * checks it and hands it to press, choose or type; an answer goes to queue_screen_answer, which
 * leaves it with the scripted services. Both refuse go_to, which the caller handles itself. An
 * answer has to be queued before the action that asks for it is performed. Performing and queueing
 * return an empty text on success, else the reason.
 */
#include "tools/screen_render/screen_actions.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>

#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/scripted_services.h"

namespace {

using kind = screen_action::kind;

bool parse_int(const QString& text, int& value)
{
    // Negative numbers are refused here, so callers check only the upper bound. A failed
    // conversion still overwrites value, with 0.
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= 0;
}

// "A,B" as two whole numbers.
bool parse_pair(const QString& text, QPoint& pair)
{
    // The split keeps empty parts: "3," gives two, and the empty one fails as a number. The pair
    // is written only on success.
    const QStringList parts = text.split(u',');
    int a = 0, b = 0;
    if (parts.size() != 2 || !parse_int(parts[0], a) || !parse_int(parts[1], b))
        return false;
    pair = {a, b};
    return true;
}

// The component named `name` among those `owner` owns, or among what they own in turn.
QObject* find_owned(const QObject* owner, const QString& name)
{
    // A component owned directly wins over one of the same name deeper down; after that the search
    // goes depth first.
    if (QObject* found = platform::find_component(owner, name))
        return found;
    for (QObject* component : platform::owned_components(owner))
        if (QObject* found = find_owned(component, name))
            return found;
    return nullptr;
}

// A press and a release of `button` at `at` of `target`, as the window system delivers them.
void click_at(QWidget* target, QPoint at, Qt::MouseButton button)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    // A handler of the press may delete the target, for instance by rebuilding the screen. The
    // guarded pointer is then null and the release is not sent.
    QPointer<QWidget> alive = target;
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (!alive)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(alive, &release);
}

QString press(QWidget& control, const screen_action& action)
{
    const Qt::MouseButton button = action.what == kind::press_secondary ? Qt::RightButton : Qt::LeftButton;
    const QString& where = action.where;
    // Only a plain primary press uses click(). A press at a point or with the secondary button
    // needs real mouse events and goes on below.
    if (auto* b = qobject_cast<QAbstractButton*>(&control); b && where.isEmpty() && button == Qt::LeftButton) {
        b->click();
        return {};
    }
    QPoint point = control.rect().center();
    QWidget* target = &control;
    if (auto* grid = qobject_cast<platform::cell_grid*>(&control)) {
        // A grid needs a cell: an empty WHERE fails in parse_pair. x is the column and y the row.
        QPoint cell;
        if (!parse_pair(where, cell) || cell.x() >= grid->col_count() || cell.y() >= grid->row_count())
            return QString("%1 has no cell \"%2\" (column,row from 0)").arg(action.control, where);
        // The grid takes its clicks in its client area, where a cell wider or lower than the grid shows
        // only a part: the click goes to the middle of that part.
        target = grid->viewport();
        // With a viewport 200 wide, a cell 300 wide from x 150 shows 150 to 199 and is clicked at
        // 174; its own middle, 299, would miss the viewport.
        const QRect seen = grid->cell_rect(cell.x(), cell.y()).intersected(target->rect());
        if (seen.isEmpty())
            return QString("cell \"%1\" of %2 is out of sight").arg(where, action.control);
        point = seen.center();
    } else if (auto* list = qobject_cast<platform::check_list_box*>(&control)) {
        int item = 0;
        if (!parse_int(where, item) || item >= list->item_count())
            return QString("%1 has no item \"%2\" (from 0)").arg(action.control, where);
        point = list->item_rect(item).center();
    } else if (!where.isEmpty()) {
        // The parsed point replaces the centre set above. On a control 40 by 20, "39,19" is the
        // last point accepted and "40,0" is refused.
        if (!parse_pair(where, point) || !control.rect().contains(point))
            return QString("\"%1\" is no point of %2 (x,y in its pixels)").arg(where, action.control);
    } else if (qobject_cast<platform::combo_box*>(&control) || qobject_cast<platform::edit_box*>(&control) ||
               qobject_cast<platform::memo*>(&control)) {
        return QString("%1 takes a choice or a text, not a press").arg(action.control);
    }
    click_at(target, point, button);
    return {};
}

QString choose(QWidget& control, const screen_action& action)
{
    if (auto* list = qobject_cast<platform::combo_box*>(&control)) {
        // parse_screen_action lets no negative number through, so only the upper end is checked.
        if (action.number >= list->count())
            return QString("%1 has %2 entries").arg(action.control).arg(list->count());
        list->choose(action.number);
        return {};
    }
    if (auto* group = qobject_cast<platform::radio_group*>(&control)) {
        platform::radio_button* item = group->item_button(action.number);
        if (!item)
            return QString("%1 has %2 items").arg(action.control).arg(group->items().size());
        item->click();
        return {};
    }
    return QString("%1 is no list to choose from").arg(action.control);
}

QString type(QWidget& control, const screen_action& action)
{
    if (auto* box = qobject_cast<platform::edit_box*>(&control); box && !box->isReadOnly()) {
        // Replacing the text from code moves no focus, so on_exit is fired explicitly to run what
        // the control does when the user leaves it. A read-only box falls through to the refusal
        // at the end.
        box->setText(action.text);
        platform::fire(box->on_exit, *box);
        return {};
    }
    if (auto* memo = qobject_cast<platform::memo*>(&control); memo && !memo->isReadOnly()) {
        memo->set_text(action.text);
        platform::fire(memo->on_exit, *memo);
        return {};
    }
    return QString("%1 is no box to type into").arg(action.control);
}

}  // namespace

std::optional<screen_action> parse_screen_action(const QString& text, QString& error)
{
    const qsizetype colon = text.indexOf(u':');
    // Without a colon the index is -1 and left() returns the whole text, so the verb may still
    // match; ok below is what refuses it.
    const QString verb = text.left(colon);
    const QString rest = colon < 0 ? QString() : text.mid(colon + 1);
    // NAME and what follows its colon, if anything.
    const qsizetype second = rest.indexOf(u':');
    const QString name = rest.left(second);
    // Only the first colon after NAME splits, so "type:box:a:b" gives the name "box" and the text
    // "a:b".
    const QString argument = second < 0 ? QString() : rest.mid(second + 1);
    screen_action action;
    bool ok = colon > 0 && !rest.isEmpty();
    if (verb == u"press" || verb == u"press-right") {
        action.what = verb == u"press" ? kind::press : kind::press_secondary;
        action.control = name;
        action.where = argument;
        // "press:NAME" means the control itself, but "press:NAME:" with nothing after the colon is
        // refused.
        ok = ok && !name.isEmpty() && (second < 0 || !argument.isEmpty());
    } else if (verb == u"choose") {
        action.what = kind::choose;
        action.control = name;
        ok = ok && !name.isEmpty() && parse_int(argument, action.number);
    } else if (verb == u"type") {
        action.what = kind::type;
        action.control = name;
        action.text = argument;
        // The second colon is required but the text may be empty: "type:box:" clears the box,
        // "type:box" is an error.
        ok = ok && !name.isEmpty() && second >= 0;
    } else if (verb == u"answer") {
        static const struct {
            const char* word;
            int result;
        } messages[] = {{"yes", platform::modal_yes}, {"no", platform::modal_no}, {"ok", platform::modal_ok},
                        {"cancel", platform::modal_cancel}};
        action.what = kind::answer_menu;
        // A number is a menu entry; anything else must be one of the four words, whose modal
        // result then becomes the number. "answer:2" picks entry 2, "answer:yes" stores modal_yes.
        if (!parse_int(rest, action.number)) {
            action.what = kind::answer_message;
            ok = false;
            for (const auto& m : messages)
                if (rest == QLatin1String(m.word)) {
                    action.number = m.result;
                    ok = true;
                }
        }
    } else if (verb == u"file") {
        action.what = kind::answer_file;
        // The whole rest is the path, so it may contain colons itself.
        action.text = rest;
    } else if (verb == u"goto") {
        action.what = kind::go_to;
        ok = ok && parse_int(rest, action.number);
    } else {
        ok = false;
    }
    if (!ok) {
        error = QString("\"%1\" is no action: press:NAME[:WHERE], press-right:NAME[:WHERE], choose:NAME:N, "
                        "type:NAME:TEXT, answer:N, answer:yes|no|ok|cancel, file:PATH or goto:N")
                    .arg(text);
        return std::nullopt;
    }
    return action;
}

QString perform_screen_action(const screen_action& action, const std::vector<QWidget*>& holders)
{
    QWidget* control = nullptr;
    // The first holder with a match wins. A match that is no widget casts to null, and the search
    // goes on with the next holder.
    for (QWidget* holder : holders)
        if ((control = qobject_cast<QWidget*>(find_owned(holder, action.control))))
            break;
    if (!control)
        return QString("no control is named %1").arg(action.control);
    // Visibility is judged relative to the window, so a hidden parent counts but a window that is
    // itself not shown does not.
    if (!control->isVisibleTo(control->window()))
        return QString("%1 is not shown").arg(action.control);
    if (!control->isEnabled())
        return QString("%1 is disabled").arg(action.control);
    switch (action.what) {
    case kind::press:
    case kind::press_secondary:
        return press(*control, action);
    case kind::choose:
        return choose(*control, action);
    case kind::type:
        return type(*control, action);
    default:
        return QString("an answer is no action on a control");
    }
}

QString queue_screen_answer(const screen_action& answer)
{
    // The cast gives null when other services are in force, which have no queue for answers.
    auto* script = dynamic_cast<platform::scripted_services*>(&platform::services());
    if (!script)
        return "answers need scripted services";
    switch (answer.what) {
    case kind::answer_menu:
        script->answer_menu(answer.number);
        return {};
    case kind::answer_message:
        script->answer_message(answer.number);
        return {};
    case kind::answer_file:
        script->answer_file(answer.text);
        return {};
    default:
        return "no answer";
    }
}
