#include "platform/controls.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

#include "platform/components.h"
#include "platform/designed_fonts.h"

namespace platform {
namespace {

int exit_pause_depth = 0;
const char* const closing_property = "k316_closing";

mouse_press press_of(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    return {event.button(), p.x(), p.y()};
}

// The key as the class library's key-press character: text keys their first character, Enter, Escape
// and Backspace their control characters; 0 for keys that type nothing.
int key_character(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return key_enter;
    case Qt::Key_Escape: return key_escape;
    case Qt::Key_Backspace: return key_backspace;
    default: break;
    }
    const QString text = event.text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// Offers a key to a key-press handler; true when the handler swallowed it (set it to 0).
template <class T>
bool key_swallowed(const key_handler<T>& handler, T& sender, QKeyEvent& event)
{
    int key = key_character(event);
    if (key == 0 || !handler) return false;
    fire(handler, sender, key);
    if (key != 0) return false;
    event.accept();
    return true;
}

QPalette::ColorRole background_role(const QWidget* control)
{
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control)
        || qobject_cast<const QComboBox*>(control))
        return QPalette::Base;
    return QPalette::Window;
}

// A radio group drawn as the class library draws it: the caption on the frame's top line, the frame
// broken behind it. The items then have the group's whole height below the caption (the designed heights,
// 28 pixels an item, count on it); where the style puts the caption above the line instead, the frame
// starts lower and two items in their designed 56 pixels crowd each other and the frame.
class caption_on_line_style final : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const int line = box->fontMetrics.height();
        const QRect r = box->rect;
        switch (sub) {
        case SC_GroupBoxLabel:
            return box->text.isEmpty() ? QRect()
                                       : QRect(r.left() + 6, r.top(), box->fontMetrics.horizontalAdvance(box->text) + 4, line);
        case SC_GroupBoxFrame: return r.adjusted(0, line / 2, 0, 0);
        case SC_GroupBoxContents: return r.adjusted(2, line + 1, -2, -2);
        default: return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        QRegion around(box->rect);
        if (!label.isEmpty()) around -= label;
        painter->setClipRegion(around);
        // An etched line: a shadow with a light line inside it.
        painter->setPen(box->palette.color(QPalette::Mid));
        painter->drawRect(frame.adjusted(0, 0, -2, -2));
        painter->setPen(box->palette.color(QPalette::Light));
        painter->drawRect(frame.adjusted(1, 1, -1, -1));
        painter->restore();
        if (!label.isEmpty())
            drawItemText(painter, label, Qt::AlignCenter, box->palette, box->state & State_Enabled, box->text,
                         QPalette::WindowText);
    }
};

QStyle* caption_on_line()
{
    // Shared by every radio group and kept for the program's life.
    static QStyle* style = new caption_on_line_style;
    return style;
}

// Whether the widget's own palette already sets `role` to `color` in every colour group.
bool palette_sets(const QWidget* control, QPalette::ColorRole role, const QColor& color)
{
    const QPalette& palette = control->palette();
    const QBrush brush(color);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (!palette.isBrushSet(group, role) || palette.brush(group, role) != brush) return false;
    return true;
}

}  // namespace

QWidget* form_of(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w) || w->property("k316_form").toBool()) return w;
    return nullptr;
}

exit_events_pause::exit_events_pause() { ++exit_pause_depth; }
exit_events_pause::~exit_events_pause() { --exit_pause_depth; }

form_closing_scope::form_closing_scope(QWidget* form)
    : form_(form), was_closing_(form && form->property(closing_property).toBool())
{
    if (form_) form_->setProperty(closing_property, true);
}

form_closing_scope::~form_closing_scope()
{
    if (form_) form_->setProperty(closing_property, was_closing_);
}

bool form_is_closing(const QWidget* form)
{
    return form && form->property(closing_property).toBool();
}

bool focus_out_is_exit(QWidget* control, const QFocusEvent& event)
{
    if (exit_pause_depth > 0) return false;
    if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason) return false;
    QWidget* next = QApplication::focusWidget();
    if (!next || next == control || !control->isVisible()) return false;
    QWidget* form = form_of(control);
    if (form_of(next) != form || form_is_closing(form)) return false;
    for (QWidget* w = control; w; w = w->parentWidget())
        if (form_is_closing(w)) return false;
    return true;
}

void set_background(QWidget* control, const QColor& color)
{
    const QPalette::ColorRole role = background_role(control);
    const bool combo = qobject_cast<QComboBox*>(control) != nullptr;
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    // A refresh sets the colour each field already has: setting a palette is dear, and this one would
    // change nothing.
    if (control->testAttribute(Qt::WA_SetPalette) && palette_sets(control, role, color) &&
        (!combo || palette_sets(control, QPalette::Button, color)) && control->autoFillBackground() &&
        (!area || area->viewport()->autoFillBackground()))
        return;
    // The new fields of a frame start from a few palettes and take a few colours: a palette made once
    // serves every field that starts from the same one (making it detaches and copies every brush).
    struct made_palette {
        qint64 from;
        QPalette::ColorRole role;
        QColor color;
        bool combo;
        QPalette palette;
    };
    static std::vector<made_palette> made;
    const QPalette& from = control->palette();
    auto it = std::find_if(made.begin(), made.end(), [&](const made_palette& m) {
        return m.from == from.cacheKey() && m.role == role && m.color == color && m.combo == combo;
    });
    if (it == made.end()) {
        constexpr std::size_t palettes_kept = 16;
        if (made.size() >= palettes_kept) made.clear();
        QPalette palette = from;
        palette.setColor(role, color);
        if (combo) palette.setColor(QPalette::Button, color);
        made.push_back({from.cacheKey(), role, color, combo, palette});
        it = made.end() - 1;
    }
    control->setPalette(it->palette);
    control->setAutoFillBackground(true);
    if (area) area->viewport()->setAutoFillBackground(true);
}

QColor background_of(const QWidget* control)
{
    return control->palette().color(background_role(control));
}

void set_font_color(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    control->setPalette(palette);
}

QColor font_color_of(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}

// --- label

label::label(QWidget* parent) : QLabel(parent)
{
    // Not transparent: a label paints its rectangle in its parent's colour, so a title standing on a
    // frame's border interrupts the border.
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
}

void label::measure() const
{
    // Measured again only when the text or the font changed: a refresh sets the same captions again.
    const QString shown = text();
    if (measured_ && shown == measured_text_ && font() == measured_font_) return;
    const QStringList lines = shown.split(u'\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, text_width(font(), line));
    const line_metrics designed = designed_line_metrics(font());
    // The first line's ink above and the last line's below; a single line is measured once.
    const line_metrics first = ink_line_metrics(font(), lines.front());
    const line_metrics last = lines.size() == 1 ? first : ink_line_metrics(font(), lines.back());
    ink_above_ = std::max(0, first.ascent - designed.ascent);
    ink_below_ = std::max(0, last.descent - designed.descent);
    // Lines as high as designed, with room for the ink that reaches past them at the top of the first
    // and the bottom of the last.
    fitted_size_ = QSize(width, ink_above_ + (designed.ascent + designed.descent) * static_cast<int>(lines.size()) + ink_below_);
    measured_text_ = shown;
    measured_font_ = font();
    measured_ = true;
}

int label::first_baseline() const
{
    // The class library puts it the Windows ascent below the top. The accents of some capitals ("Ô")
    // reach higher than that ascent in the fonts we draw with: the label then keeps the room they need
    // above it and its baseline stands that much lower.
    measure();
    return designed_line_metrics(font()).ascent + ink_above_;
}

void label::paintEvent(QPaintEvent*)
{
    const int drop = std::max(first_baseline() - fontMetrics().ascent(), 0);
    QPainter painter(this);
    const int wrap = wordWrap() ? int(Qt::TextWordWrap) : 0;
    // The text's rectangle starts `drop` below the top: without TextDontClip the painter would cut
    // whatever ink reaches above it, the accents of capitals first ("GŁÓWNE" read "GŁOWNE"). The label's
    // own bounds still clip.
    style()->drawItemText(&painter, contentsRect().translated(0, drop),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())) | wrap | Qt::TextDontClip,
                          palette(), isEnabled(), text(), foregroundRole());
}

void label::set_caption(const QString& caption)
{
    caption_ = caption;
    setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (auto_size_) fit_to_text();
}

void label::set_auto_size(bool on)
{
    auto_size_ = on;
    if (on) fit_to_text();
}

void label::fit_to_text()
{
    // A fit still resizes when nothing was measured again, so a label resized by hand fits again.
    measure();
    resize(fitted_size_);
}

void label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && auto_size_) fit_to_text();
}

void label::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    fire(on_mouse_down, *this, press_of(*event));
}

void label::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    fire(on_mouse_move, *this);
}

void label::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    fire(on_mouse_leave, *this);
}

// --- edit box and memo

edit_box::edit_box(QWidget* parent) : QLineEdit(parent) {}

void edit_box::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (focus_out_is_exit(this, *event)) fire(on_exit, *this);
}

void edit_box::keyPressEvent(QKeyEvent* event)
{
    if (key_swallowed(on_key_press, *this, *event)) return;
    // Enter belongs to the edit box: it never presses a button of the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

memo::memo(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

void memo::set_text(const QString& text)
{
    setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (centered_) set_centered(true);
}

void memo::set_centered(bool on)
{
    centered_ = on;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(on ? Qt::AlignHCenter : Qt::AlignLeft);
    cursor.mergeBlockFormat(format);
}

void memo::set_border(bool on)
{
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

void memo::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    if (focus_out_is_exit(this, *event)) fire(on_exit, *this);
}

void memo::keyPressEvent(QKeyEvent* event)
{
    if (key_swallowed(on_key_press, *this, *event)) return;
    QTextEdit::keyPressEvent(event);
}

// --- buttons

button::button(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        const bool ok = fire(on_click, *this);
        // A failed click handler leaves the form open.
        if (ok && modal_result != 0) {
            if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->done(modal_result);
        }
    });
}

void button::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

check_box::check_box(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] { fire(on_click, *this); });
}

radio_button::radio_button(QWidget* parent) : QRadioButton(parent)
{
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (std::exchange(click_changed_, false)) fire(on_click, *this);
    });
}

void radio_button::set_checked(bool on)
{
    setChecked(on);
    if (on) uncheck_siblings();
}

void radio_button::nextCheckState()
{
    click_changed_ = !isChecked();
    if (click_changed_) set_checked(true);
}

void radio_button::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int step = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : key == Qt::Key_Down || key == Qt::Key_Right ? 1 : 0;
    if (step == 0 || event->modifiers() != Qt::NoModifier || !parentWidget()) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    event->accept();
    std::vector<radio_button*> set;
    for (QObject* child : parentWidget()->children())
        if (auto* member = qobject_cast<radio_button*>(child);
            member && (member == this || (member->isVisibleTo(parentWidget()) && member->isEnabled())))
            set.push_back(member);
    const auto at = static_cast<int>(std::find(set.begin(), set.end(), this) - set.begin());
    const int count = static_cast<int>(set.size());
    radio_button* next = set[static_cast<std::size_t>((at + step + count) % count)];
    if (next == this) return;
    next->setFocus(Qt::TabFocusReason);
    // The pick may fill the set again and release this button: nothing of it is touched afterwards.
    if (!next->isChecked()) next->click();
}

void radio_button::uncheck_siblings()
{
    if (!parentWidget()) return;
    for (QObject* child : parentWidget()->children())
        if (auto* other = qobject_cast<radio_button*>(child); other && other != this) other->setChecked(false);
}

combo_box::combo_box(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int) { fire(on_change, *this); });
}

void combo_box::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();   // passed on to the parents: a scroll box scrolls
}

void combo_box::set_items(const QStringList& items)
{
    const QSignalBlocker block(this);
    // A refresh gives most lists back unchanged; making the items again is dear.
    bool same = count() == items.size();
    for (int i = 0; same && i < count(); ++i) same = itemText(i) == items[i];
    if (!same) {
        if (count() > 0) clear();
        addItems(items);
    }
    setCurrentIndex(-1);
}

void combo_box::set_item_index(int index)
{
    const QSignalBlocker block(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void combo_box::choose(int index)
{
    if (index < 0 || index >= count()) return;
    setCurrentIndex(index);
    emit activated(index);
}

group_box::group_box(QWidget* parent) : QGroupBox(parent) {}

radio_group::radio_group(QWidget* parent) : QGroupBox(parent)
{
    setStyle(caption_on_line());
}

void radio_group::set_items(const QStringList& items)
{
    // A refresh gives the buttons their captions again: a button made anew would lose a click that the
    // refresh interrupts (the press, taking the focus, makes a box send its text, whose answer refills
    // the group), and the release would find no button pressed. Only the buttons past the new items go.
    const std::size_t kept = std::min(buttons_.size(), static_cast<std::size_t>(items.size()));
    const int focused = focused_item();
    const bool focus_goes = focused >= static_cast<int>(kept);
    // A released button would hand the focus on to the next control of the form: meanwhile the group
    // holds it.
    if (focus_goes) setFocus();
    for (std::size_t i = kept; i < buttons_.size(); ++i) release_component(buttons_[i]);
    buttons_.resize(kept);
    for (std::size_t i = 0; i < kept; ++i) buttons_[i]->setText(items[static_cast<qsizetype>(i)]);
    for (qsizetype i = static_cast<qsizetype>(kept); i < items.size(); ++i) {
        auto* b = new radio_button(this);
        b->setText(items[i]);
        b->on_click = [this](radio_button&) { fire(on_click, *this); };
        b->show();
        buttons_.push_back(b);
    }
    place_buttons();
    if (focus_goes && !buttons_.empty()) buttons_.back()->setFocus();
}

int radio_group::focused_item() const
{
    const QWidget* focus = window()->focusWidget();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i] == focus) return static_cast<int>(i);
    return -1;
}

QStringList radio_group::items() const
{
    QStringList result;
    for (const radio_button* b : buttons_) result << b->text();
    return result;
}

void radio_group::set_item_index(int index)
{
    const bool focused = focused_item() >= 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(static_cast<int>(i) == index);
    // The focus goes with the pick, where the user finds it after the group is filled again.
    if (focused && index >= 0 && index < static_cast<int>(buttons_.size()))
        buttons_[static_cast<std::size_t>(index)]->setFocus();
}

int radio_group::item_index() const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

radio_button* radio_group::item_button(int index) const
{
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(index)]
                                                                    : nullptr;
}

void radio_group::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    place_buttons();
}

void radio_group::set_columns(int columns)
{
    columns_ = std::max(1, columns);
    place_buttons();
}

void radio_group::place_buttons()
{
    if (buttons_.empty()) return;
    // The items share the room inside the frame evenly, as the class library lays them out: down the
    // first column, then down the next, from just below the caption on the frame's line.
    const int count = static_cast<int>(buttons_.size());
    const int per_column = (count + columns_ - 1) / columns_;
    const int top = std::max(fontMetrics().height(), contentsRect().top());
    const int room = std::max(0, height() - top - 4);
    const int step = room / per_column;
    const int column_width = std::max(0, width() - 16) / columns_;
    for (int i = 0; i < count; ++i) {
        radio_button* b = buttons_[static_cast<std::size_t>(i)];
        b->setGeometry(8 + (i / per_column) * column_width, top + (i % per_column) * step, column_width,
                       std::max(step, b->sizeHint().height()));
    }
}

// --- containers and decoration

panel::panel(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    set_bevel(bevel::none);
}

void panel::set_bevel(bevel kind)
{
    switch (kind) {
    case bevel::none: setFrameStyle(QFrame::NoFrame); break;
    case bevel::lowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case bevel::raised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
    setLineWidth(1);
}

shape::shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void shape::set_pen(const QColor& color, int width)
{
    pen_color_ = color;
    pen_width_ = width;
    update();
}

void shape::set_brush(const QColor& color)
{
    brush_ = color;
    update();
}

void shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(pen_color_, pen_width_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen_width_ > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(brush_.isValid() ? QBrush(brush_) : QBrush(Qt::NoBrush));
    const qreal half = pen_width_ / 2.0;
    painter.drawRect(QRectF(half, half, width() - pen_width_, height() - pen_width_));
}

scroll_box::scroll_box(QWidget* parent) : QScrollArea(parent)
{
    auto* area = new QWidget;
    area->installEventFilter(this);
    setWidget(area);
    setWidgetResizable(false);
    set_border(false);
}

void scroll_box::set_border(bool on)
{
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

bool scroll_box::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == widget()) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        }
        break;
    case QEvent::ChildRemoved:
        if (watched == widget()) fit_content();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched != widget()) fit_content();
        break;
    default: break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void scroll_box::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fit_content();
}

void scroll_box::fit_content()
{
    QWidget* area = widget();
    if (!area) return;
    QRect bounds;
    for (QObject* child : area->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden()) bounds |= w->geometry();
    const QSize room = viewport()->size();
    area->resize(std::max(room.width(), bounds.right() + 1), std::max(room.height(), bounds.bottom() + 1));
}

image::image(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void image::set_picture(const QImage& picture)
{
    picture_ = picture;
    setPixmap(QPixmap::fromImage(picture));
}

void image::set_stretch(bool on)
{
    setScaledContents(on);
}

void image::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    fire(on_mouse_down, *this, press_of(*event));
}

}  // namespace platform
