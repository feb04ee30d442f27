#include "platform/component_listing.h"

#include <QTextDocument>

#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/grid_markup.h"
#include "platform/lcd_picture.h"

namespace platform {
namespace {

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else out += c;
    }
    return out;
}

QString text_of(const QObject* component)
{
    if (auto* l = qobject_cast<const label*>(component)) return l->caption();
    if (auto* e = qobject_cast<const QLineEdit*>(component)) return e->text();
    if (auto* m = qobject_cast<const memo*>(component)) return m->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(component)) return b->text();
    if (auto* c = qobject_cast<const QComboBox*>(component)) return c->currentText();
    if (auto* g = qobject_cast<const QGroupBox*>(component)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(component)) return l->text();
    if (auto* a = qobject_cast<const QAction*>(component)) return a->text();
    if (auto* c = qobject_cast<const check_list_box*>(component)) return c->item_text(c->item_index());
    return {};
}

// The plain text a cell shows.
QString cell_text(const cell_grid& grid, int col, int row)
{
    const QString markup = grid.cell(col, row);
    if (markup.isEmpty()) return {};
    QTextDocument document;
    document.setHtml(grid_markup_to_rich_text(markup));
    return document.toPlainText();
}

// An item of a check-list box: its check mark, "[x]" or "[ ]" ("{x}", "{ }" while it is disabled), and
// its text; a header item its text alone.
QString item_field(const check_list_box& list, int item)
{
    const QString text = escaped(list.item_text(item));
    if (list.is_header(item)) return text;
    const bool enabled = list.item_enabled(item);
    const QString mark = list.checked(item) ? QStringLiteral("x") : QStringLiteral(" ");
    return (enabled ? u'[' + mark + u']' : u'{' + mark + u'}') + u' ' + text;
}

// A radio button's mark: "(x)" picked, "( )" not.
QString picked_mark(bool picked)
{
    return picked ? QStringLiteral("(x)") : QStringLiteral("( )");
}

}  // namespace

QString component_kind_name(const QObject* component)
{
    static const struct {
        const char* class_name;
        const char* kind;
    } kinds[] = {
        {"platform::label", "label"},           {"platform::edit_box", "edit"},
        {"platform::memo", "memo"},             {"platform::button", "button"},
        {"platform::check_box", "check_box"},   {"platform::radio_button", "radio_button"},
        {"platform::combo_box", "combo_box"},   {"platform::group_box", "group_box"},
        {"platform::radio_group", "radio_group"}, {"platform::panel", "panel"},
        {"platform::shape", "shape"},           {"platform::scroll_box", "scroll_box"},
        {"platform::image", "image"},           {"platform::lcd_picture", "lcd_picture"},
        {"platform::cell_grid", "cell_grid"},   {"platform::check_list_box", "check_list_box"},
        {"platform::timer", "timer"},           {"platform::file_dialog", "file_dialog"},
        {"platform::menu_item", "menu_item"},   {"platform::toolbar", "toolbar"},
        {"platform::tool_button", "tool_button"},
    };
    const char* class_name = component->metaObject()->className();
    for (const auto& k : kinds)
        if (qstrcmp(class_name, k.class_name) == 0) return QString::fromLatin1(k.kind);
    return QString::fromLatin1(class_name);
}

QStringList list_components(const QObject* owner, const QString& owner_name)
{
    QStringList lines;
    for (QObject* component : owned_components(owner)) {
        const auto* widget = qobject_cast<const QWidget*>(component);
        QStringList fields{owner_name, component->objectName(), component_kind_name(component)};
        if (widget) {
            for (int n : {widget->x(), widget->y(), widget->width(), widget->height()}) fields << QString::number(n);
            fields << (widget->isHidden() ? QStringLiteral("0") : QStringLiteral("1"))
                   << (widget->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
        } else {
            fields << "-1" << "-1" << "-1" << "-1" << "1" << "1";
        }
        fields << escaped(text_of(component));
        if (auto* grid = qobject_cast<const cell_grid*>(component))
            for (int row = 0; row < grid->row_count(); ++row) {
                QStringList cells;
                for (int col = 0; col < grid->col_count(); ++col)
                    cells << escaped(cell_text(*grid, col, row)).replace(u'|', QStringLiteral("\\|"));
                fields << cells.join(u'|');
            }
        if (auto* list = qobject_cast<const check_list_box*>(component))
            for (int item = 0; item < list->item_count(); ++item)
                fields << item_field(*list, item);
        // Whether a box is ticked and which option a set or group has picked: a press shows in the line.
        if (auto* box = qobject_cast<const check_box*>(component))
            fields << (box->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        if (auto* option = qobject_cast<const radio_button*>(component))
            fields << picked_mark(option->isChecked());
        if (auto* group = qobject_cast<const radio_group*>(component))
            for (int item = 0; item < group->items().size(); ++item)
                fields << picked_mark(group->item_index() == item) + u' ' + escaped(group->items()[item]);
        lines << fields.join(u'\t');
        // What the component owns in its turn (the rows a frame makes at run time in a scroll box, the
        // controls of a sub-frame) follows it, with the component as their owner.
        lines << list_components(component, component->objectName());
    }
    return lines;
}

}  // namespace platform
