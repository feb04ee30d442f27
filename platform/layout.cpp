#include "platform/layout.h"

#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/lcd_picture.h"
#include "platform/menus.h"
#include "platform/timer.h"

namespace platform {
namespace {

[[noreturn]] void fault(const layout_row& row, const std::string& what)
{
    throw std::invalid_argument(std::string("layout row \"") + row.name + "\": " + what);
}

// The props of a row as key -> value, in the order written.
std::vector<std::pair<QString, QString>> parse_props(const layout_row& row)
{
    std::vector<std::pair<QString, QString>> result;
    const QString text = QString::fromUtf8(row.props ? row.props : "");
    QString item;
    auto flush = [&] {
        const QString trimmed = item.trimmed();
        item.clear();
        if (trimmed.isEmpty()) return;
        const qsizetype eq = trimmed.indexOf(u'=');
        if (eq < 0)
            result.emplace_back(trimmed, QString());
        else
            result.emplace_back(trimmed.left(eq).trimmed(), trimmed.mid(eq + 1));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u';') {
            item += u';';
            ++i;
        } else if (text[i] == u';') {
            flush();
        } else {
            item += text[i];
        }
    }
    flush();
    return result;
}

QColor color_prop(const layout_row& row, const QString& value)
{
    const auto color = colors::color_by_name(value);
    if (!color) fault(row, "unknown colour " + value.toStdString());
    return *color;
}

int int_prop(const layout_row& row, const QString& value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok) fault(row, "not a number: " + value.toStdString());
    return n;
}

Qt::Alignment alignment_prop(const layout_row& row, const QString& value)
{
    if (value == u"left") return Qt::AlignLeft;
    if (value == u"center") return Qt::AlignHCenter;
    if (value == u"right") return Qt::AlignRight;
    fault(row, "unknown alignment " + value.toStdString());
}

QObject* make_component(QWidget* host, const layout_row& row, QObject* parent_component)
{
    QWidget* parent_widget = client_area(host);
    if (auto* main = qobject_cast<QMainWindow*>(host); main && main->centralWidget())
        parent_widget = main->centralWidget();
    if (auto* w = qobject_cast<QWidget*>(parent_component)) parent_widget = client_area(w);
    auto* main = qobject_cast<QMainWindow*>(host);
    const QString caption = QString::fromUtf8(row.caption ? row.caption : "");

    switch (row.kind) {
    case component_kind::label: {
        auto* c = new label(parent_widget);
        c->set_caption(caption);
        return c;
    }
    case component_kind::edit: {
        auto* c = new edit_box(parent_widget);
        // A new box is empty already; setting no text costs as much as setting one.
        if (!caption.isEmpty()) c->setText(caption);
        return c;
    }
    case component_kind::memo: {
        auto* c = new memo(parent_widget);
        c->set_text(caption);
        return c;
    }
    case component_kind::button: {
        auto* c = new button(parent_widget);
        c->setText(caption);
        return c;
    }
    case component_kind::check_box: {
        auto* c = new check_box(parent_widget);
        c->setText(caption);
        return c;
    }
    case component_kind::radio_button: {
        auto* c = new radio_button(parent_widget);
        c->setText(caption);
        return c;
    }
    case component_kind::combo_box: return new combo_box(parent_widget);
    case component_kind::group_box: {
        auto* c = new group_box(parent_widget);
        c->setTitle(caption);
        return c;
    }
    case component_kind::radio_group: {
        auto* c = new radio_group(parent_widget);
        c->setTitle(caption);
        return c;
    }
    case component_kind::panel: return new panel(parent_widget);
    case component_kind::shape: return new shape(parent_widget);
    case component_kind::scroll_box: return new scroll_box(parent_widget);
    case component_kind::image: return new image(parent_widget);
    case component_kind::lcd_picture: return new lcd_picture(parent_widget);
    case component_kind::cell_grid: return new cell_grid(parent_widget);
    case component_kind::check_list_box: {
        auto* c = new check_list_box(parent_widget);
        set_background(c, colors::btn_face);
        return c;
    }
    case component_kind::timer: return new timer(host);
    case component_kind::open_dialog:
    case component_kind::save_dialog: {
        auto* c = new file_dialog(host);
        c->save = row.kind == component_kind::save_dialog;
        c->title = caption;
        return c;
    }
    case component_kind::menu_item:
    case component_kind::menu_separator: {
        auto* c = new menu_item(host);
        if (row.kind == component_kind::menu_separator)
            c->setSeparator(true);
        else
            c->setText(caption);
        if (auto* parent_item = qobject_cast<menu_item*>(parent_component))
            parent_item->add_item(c);
        else if (main)
            main->menuBar()->addAction(c);
        else
            fault(row, "a menu item needs a main form or a parent menu item");
        return c;
    }
    case component_kind::toolbar: {
        if (!main) return new toolbar(parent_widget);   // on a form: a plain control at its place
        auto* c = new toolbar(main);
        main->addToolBar(c);
        return c;
    }
    case component_kind::tool_button:
    case component_kind::tool_check:
    case component_kind::tool_divider: {
        auto* bar = qobject_cast<toolbar*>(parent_component);
        if (!bar) fault(row, "a tool button needs a toolbar as parent");
        auto* c = new tool_button(bar);
        c->setText(caption);
        c->set_style(row.kind == component_kind::tool_check    ? tool_button_style::check
                     : row.kind == component_kind::tool_divider ? tool_button_style::divider
                                                                : tool_button_style::button);
        bar->add_button(c);
        return c;
    }
    case component_kind::status_bar: {
        if (!main) fault(row, "a status bar needs a main form");
        auto* c = new QStatusBar(main);
        main->setStatusBar(c);
        return c;
    }
    }
    fault(row, "unknown kind");
}

bool is_graphic(component_kind kind)
{
    return kind == component_kind::label || kind == component_kind::shape || kind == component_kind::image;
}

void apply_props(const layout_row& row, QObject* component)
{
    auto* widget = qobject_cast<QWidget*>(component);
    bool hidden = false;
    QFont font = widget ? widget->font() : QFont();
    bool font_changed = false;
    for (const auto& [key, value] : parse_props(row)) {
        // A lambda captures the binding through a reference of its own (clang 14 cannot capture bindings).
        const QString& property = key;
        auto need = [&](auto* typed) {
            if (!typed) fault(row, "property " + property.toStdString() + " does not apply to this kind");
            return typed;
        };
        if (key == u"font") { font.setFamily(value); font_changed = true; }
        else if (key == u"font-size") { font.setPixelSize(int_prop(row, value)); font_changed = true; }
        else if (key == u"bold") { font.setBold(true); font_changed = true; }
        else if (key == u"italic") { font.setItalic(true); font_changed = true; }
        else if (key == u"color") set_font_color(need(widget), color_prop(row, value));
        else if (key == u"background") {
            if (auto* g = qobject_cast<cell_grid*>(component)) g->set_color(color_prop(row, value));
            else set_background(need(widget), color_prop(row, value));
        }
        else if (key == u"hidden") hidden = true;
        else if (key == u"disabled") {
            if (auto* action = qobject_cast<QAction*>(component)) action->setEnabled(false);
            else if (auto* t = qobject_cast<timer*>(component)) t->set_enabled(false);
            else need(widget)->setEnabled(false);
        }
        else if (key == u"hint") {
            if (auto* action = qobject_cast<QAction*>(component)) {
                action->setToolTip(value);
                action->setStatusTip(value);
            } else {
                set_hint(need(widget), value);
            }
        }
        else if (key == u"tag") set_tag(component, int_prop(row, value));
        else if (key == u"readonly") {
            if (auto* e = qobject_cast<QLineEdit*>(component)) e->setReadOnly(true);
            else need(qobject_cast<QTextEdit*>(component))->setReadOnly(true);
        }
        else if (key == u"border") {
            const bool on = int_prop(row, value) != 0;
            if (auto* e = qobject_cast<QLineEdit*>(component)) e->setFrame(on);
            else if (auto* m = qobject_cast<memo*>(component)) m->set_border(on);
            else if (auto* s = qobject_cast<scroll_box*>(component)) s->set_border(on);
            else if (auto* g = qobject_cast<cell_grid*>(component)) g->set_border(on);
            else fault(row, "border does not apply to this kind");
        }
        else if (key == u"align") {
            const Qt::Alignment a = alignment_prop(row, value);
            if (auto* l = qobject_cast<QLabel*>(component)) l->setAlignment(a | Qt::AlignTop);
            else if (auto* m = qobject_cast<memo*>(component)) m->set_centered(a == Qt::AlignHCenter);
            else need(qobject_cast<QLineEdit*>(component))->setAlignment(a | Qt::AlignVCenter);
        }
        else if (key == u"autosize") need(qobject_cast<label*>(component))->set_auto_size(int_prop(row, value) != 0);
        else if (key == u"items") {
            const QStringList items = value.split(u'|');
            if (auto* c = qobject_cast<combo_box*>(component)) c->set_items(items);
            else if (auto* l = qobject_cast<check_list_box*>(component)) l->set_items(items);
            else need(qobject_cast<radio_group*>(component))->set_items(items);
        }
        else if (key == u"dropdown-count") need(qobject_cast<QComboBox*>(component))->setMaxVisibleItems(int_prop(row, value));
        else if (key == u"pen") {
            const qsizetype slash = value.indexOf(u'/');
            const QColor color = color_prop(row, value.left(slash));
            need(qobject_cast<shape*>(component))->set_pen(color, slash < 0 ? 1 : int_prop(row, value.mid(slash + 1)));
        }
        else if (key == u"brush")
            need(qobject_cast<shape*>(component))->set_brush(value == u"clear" ? QColor() : color_prop(row, value));
        else if (key == u"bevel") {
            auto* p = need(qobject_cast<panel*>(component));
            if (value == u"none") p->set_bevel(bevel::none);
            else if (value == u"lowered") p->set_bevel(bevel::lowered);
            else if (value == u"raised") p->set_bevel(bevel::raised);
            else fault(row, "unknown bevel " + value.toStdString());
        }
        else if (key == u"stretch") need(qobject_cast<image*>(component))->set_stretch(int_prop(row, value) != 0);
        else if (key == u"modal-result") need(qobject_cast<button*>(component))->modal_result = int_prop(row, value);
        else if (key == u"default") need(qobject_cast<button*>(component))->is_default = true;
        else if (key == u"cancel") need(qobject_cast<button*>(component))->is_cancel = true;
        else if (key == u"framed") need(qobject_cast<tool_button*>(component))->set_framed(true);
        else if (key == u"group") {
            auto* b = need(qobject_cast<tool_button*>(component));
            b->set_style(b->button_style(), true);
        }
        else if (key == u"interval") need(qobject_cast<timer*>(component))->set_interval(int_prop(row, value));
        else if (key == u"filter") need(qobject_cast<file_dialog*>(component))->filter = value;
        else if (key == u"default-ext") need(qobject_cast<file_dialog*>(component))->default_ext = value;
        else if (key == u"overwrite-prompt") need(qobject_cast<file_dialog*>(component))->overwrite_prompt = true;
        else if (key == u"cols") need(qobject_cast<cell_grid*>(component))->set_col_count(int_prop(row, value));
        else if (key == u"rows") need(qobject_cast<cell_grid*>(component))->set_row_count(int_prop(row, value));
        else if (key == u"fixed-cols") need(qobject_cast<cell_grid*>(component))->set_fixed_cols(int_prop(row, value));
        else if (key == u"fixed-rows") need(qobject_cast<cell_grid*>(component))->set_fixed_rows(int_prop(row, value));
        else if (key == u"col-width") need(qobject_cast<cell_grid*>(component))->set_default_col_width(int_prop(row, value));
        else if (key == u"row-height") need(qobject_cast<cell_grid*>(component))->set_default_row_height(int_prop(row, value));
        else if (key == u"lines") {
            auto* g = need(qobject_cast<cell_grid*>(component));
            if (value == u"none") g->set_grid_lines(false, false);
            else if (value == u"vertical") g->set_grid_lines(true, false);
            else if (value == u"both") g->set_grid_lines(true, true);
            else if (value == u"both-black") g->set_grid_lines(true, true, colors::black);
            else fault(row, "unknown lines " + value.toStdString());
        }
        else if (key == u"columns") need(qobject_cast<check_list_box*>(component))->set_columns(int_prop(row, value));
        else if (key == u"item-height") need(qobject_cast<check_list_box*>(component))->set_item_height(int_prop(row, value));
        else if (key == u"scroll") {
            auto* area = need(qobject_cast<QAbstractScrollArea*>(component));
            const Qt::ScrollBarPolicy vertical = value == u"none" ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
            const Qt::ScrollBarPolicy horizontal = value == u"both" ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            if (value != u"none" && value != u"vertical" && value != u"both") fault(row, "unknown scroll " + value.toStdString());
            area->setVerticalScrollBarPolicy(value == u"vertical" ? Qt::ScrollBarAlwaysOn : vertical);
            area->setHorizontalScrollBarPolicy(horizontal);
        }
        else if (key == u"captions") need(qobject_cast<toolbar*>(component))->set_show_captions(true);
        else if (key == u"radio") need(qobject_cast<menu_item*>(component))->set_radio_item(true, int_prop(row, value));
        else fault(row, "unknown property " + key.toStdString());
    }
    if (auto* action = qobject_cast<QAction*>(component)) action->setVisible(!hidden);
    if (!widget) return;
    if (font_changed) {
        widget->setFont(font);
        if (auto* l = qobject_cast<label*>(widget); l && l->auto_size()) l->fit_to_text();
    }
    if (qobject_cast<QStatusBar*>(widget) || qobject_cast<QToolBar*>(widget)) {
        widget->setVisible(!hidden);
        return;
    }
    if (auto* b = qobject_cast<tool_button*>(widget)) {
        b->set_shown(!hidden);
        return;
    }
    widget->setVisible(!hidden);
}

}  // namespace

void build_layout(QWidget* host, std::span<const layout_row> rows)
{
    struct built {
        const layout_row* row;
        QObject* component;
    };
    std::vector<built> made;
    for (const layout_row& row : rows) {
        QObject* parent_component = nullptr;
        if (row.parent && *row.parent) {
            parent_component = find_component(host, QString::fromUtf8(row.parent));
            if (!parent_component) fault(row, std::string("unknown parent ") + row.parent);
        }
        if (find_component(host, QString::fromUtf8(row.name))) fault(row, "name used twice");
        QObject* component = make_component(host, row, parent_component);
        component->setObjectName(QString::fromUtf8(row.name));
        set_owner(component, host);
        auto* w = qobject_cast<QWidget*>(component);
        const bool main_form_bar = (qobject_cast<QToolBar*>(w) || qobject_cast<QStatusBar*>(w))
                                   && qobject_cast<QMainWindow*>(w->parentWidget());
        if (w && !main_form_bar && !qobject_cast<tool_button*>(w)) {
            const QSize own = w->size();
            // A toolbar on a form spans the form when no width is given.
            const int width = row.width > 0               ? row.width
                              : qobject_cast<QToolBar*>(w) ? w->parentWidget()->width()
                                                           : own.width();
            w->setGeometry(row.left, row.top, width, row.height > 0 ? row.height : own.height());
        } else if (auto* b = qobject_cast<tool_button*>(component)) {
            if (row.width > 0) b->setFixedWidth(row.width);
            if (row.height > 0) b->setFixedHeight(row.height);
        }
        apply_props(row, component);
        made.push_back({&row, component});
    }

    // Tab order within each parent, by the rows' numbers.
    std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> chains;
    for (const built& b : made)
        if (auto* w = qobject_cast<QWidget*>(b.component); w && b.row->tab_order >= 0)
            chains[w->parentWidget()].emplace_back(b.row->tab_order, w);
    for (auto& [parent, chain] : chains) {
        std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
    }

    // Labels, shapes and pictures lie beneath the other controls of their parent, in table order.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (is_graphic(it->row->kind)) qobject_cast<QWidget*>(it->component)->lower();
}

void build_layout(QWidget* host, layout_tables tables)
{
    std::vector<layout_row> rows;
    for (std::span<const layout_row> table : tables)
        rows.insert(rows.end(), table.begin(), table.end());
    build_layout(host, std::span<const layout_row>(rows));
}

}  // namespace platform
