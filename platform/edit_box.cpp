#include "platform/edit_box.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <utility>

#include "platform/accessibility.h"
#include "platform/controls.h"
#include "platform/key_events.h"

namespace platform {

// The line edit an edit box makes when it is entered. It sends the box's Exit and key-press events.
class line_editor final : public QLineEdit {
public:
    explicit line_editor(edit_box& box) : QLineEdit(&box), box_(box) {}

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QLineEdit::event(event);
        // What the entry leaves goes on to the box and what holds it: the box must not hand it back.
        box_.left_by_entry_ = event->isAccepted() ? nullptr : event;
        return handled;
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (focus_out_is_exit(&box_, *event)) fire(box_.on_exit, box_);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (key_swallowed(box_.on_key_press, box_, *event)) return;
        // Enter belongs to the edit box: it never presses a button of the dialog.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    edit_box& box_;
};

namespace {

// The margins a line edit keeps around its text inside its contents.
constexpr int text_margin_x = 2;
constexpr int text_margin_y = 1;

}  // namespace

edit_box::edit_box(QWidget* parent) : QWidget(parent)
{
    // Told to assistive technology, until its line edit is, as an editable text and what it holds.
    static const bool described = (describe_controls(staticMetaObject, QAccessible::EditableText,
                                                     [](const QWidget& box) { return static_cast<const edit_box&>(box).text(); }),
                                   true);
    (void)described;
    // What a line edit is to the style, the layouts and the user before the entry exists.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
}

edit_box::~edit_box()
{
    // The entry goes first, while it can still tell this box what it does.
    delete std::exchange(editor_, nullptr);
}

QLineEdit& edit_box::editor() { return make_editor(nullptr); }

QLineEdit& edit_box::make_editor(const Qt::FocusReason* focus)
{
    if (editor_) return *editor_;
    editor_ = new line_editor(*this);
    editor_->setFrame(frame_);
    editor_->setAlignment(alignment_);
    editor_->setReadOnly(read_only_);
    editor_->setMaxLength(max_length_);
    editor_->setText(text_);
    editor_->setModified(modified_);
    editor_->setGeometry(rect());
    editor_->show();
    // The entry takes this box's place in the order of the form's controls, then its focus: focused
    // first for the reason this box was (a box entered with Tab selects its text).
    QWidget::setTabOrder(this, editor_);
    if (focus) editor_->setFocus(*focus);
    setFocusProxy(editor_);
    return *editor_;
}

QString edit_box::text() const { return editor_ ? editor_->text() : text_; }

void edit_box::setText(const QString& text)
{
    if (editor_) {
        editor_->setText(text);
        return;
    }
    const QString kept = text.left(max_length_);
    modified_ = false;
    if (kept == text_) return;
    text_ = kept;
    update();
}

bool edit_box::isReadOnly() const { return editor_ ? editor_->isReadOnly() : read_only_; }

void edit_box::setReadOnly(bool on)
{
    if (editor_) editor_->setReadOnly(on);
    else if (on != read_only_) {
        read_only_ = on;
        update();
    }
}

bool edit_box::hasFrame() const { return editor_ ? editor_->hasFrame() : frame_; }

void edit_box::setFrame(bool on)
{
    if (editor_) editor_->setFrame(on);
    else if (on != frame_) {
        frame_ = on;
        update();
    }
}

Qt::Alignment edit_box::alignment() const { return editor_ ? editor_->alignment() : alignment_; }

void edit_box::setAlignment(Qt::Alignment alignment)
{
    if (editor_) editor_->setAlignment(alignment);
    else if (alignment != alignment_) {
        alignment_ = alignment;
        update();
    }
}

int edit_box::maxLength() const { return editor_ ? editor_->maxLength() : max_length_; }

void edit_box::setMaxLength(int length)
{
    if (editor_) {
        editor_->setMaxLength(length);
        return;
    }
    max_length_ = std::clamp(length, 0, 32767);
    if (text_.size() > max_length_) {
        text_.truncate(max_length_);
        update();
    }
}

QLineEdit::EchoMode edit_box::echoMode() const { return editor_ ? editor_->echoMode() : QLineEdit::Normal; }

void edit_box::setEchoMode(QLineEdit::EchoMode mode)
{
    // Only a line edit hides what it shows.
    if (editor_ || mode != QLineEdit::Normal) editor().setEchoMode(mode);
}

bool edit_box::isModified() const { return editor_ ? editor_->isModified() : modified_; }

void edit_box::setModified(bool on)
{
    if (editor_) editor_->setModified(on);
    else modified_ = on;
}

void edit_box::insert(const QString& text) { editor().insert(text); }

void edit_box::init_style_option(QStyleOptionFrame& option) const
{
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (read_only_) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
}

QSize edit_box::sizeHint() const
{
    if (editor_) return editor_->sizeHint();
    ensurePolished();
    const QFontMetrics metrics(font());
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int height = std::max(metrics.height(), std::max(14, icon - 2)) + 2 * text_margin_y;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * text_margin_x;
    QStyleOptionFrame option;
    init_style_option(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize edit_box::minimumSizeHint() const { return editor_ ? editor_->minimumSizeHint() : sizeHint(); }

// Drawn as a line edit draws itself while it is not entered: its panel, then its text in one line with
// the cursor at its end, scrolled so that the end stays in view where the text is wider than the box.
void edit_box::paintEvent(QPaintEvent*)
{
    if (editor_) return;
    QPainter painter(this);
    QStyleOptionFrame panel;
    init_style_option(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);

    // Control characters show as blanks, not as boxes.
    QString shown = text_;
    for (QChar& c : shown)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar(0x20);
    QTextLayout layout(shown, font());
    QTextOption option = layout.textOption();
    option.setTextDirection(text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const QFontMetrics metrics = fontMetrics();
    const int line_height = std::max(metrics.boundingRect(text_).height(), metrics.height());
    const Qt::LayoutDirection direction = text_.isEmpty() ? layoutDirection()
        : (text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const Qt::Alignment aligned = QStyle::visualAlignment(direction, alignment_);
    int top = contents.y() + (contents.height() - line_height + 1) / 2;
    if (aligned & Qt::AlignBottom) top = contents.y() + contents.height() - line_height - text_margin_y;
    else if (aligned & Qt::AlignTop) top = contents.y() + text_margin_y;
    const QRect text_rect(contents.x() + text_margin_x, top, contents.width() - 2 * text_margin_x, line_height);

    const int cursor_x = qRound(line.cursorToX(shown.size()));
    const int used = qRound(line.naturalTextWidth()) + 1;
    if (used <= text_rect.width()) {
        const Qt::Alignment horizontal = aligned & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask);
        scroll_ = horizontal == Qt::AlignRight ? used - text_rect.width() + 1
                : horizontal == Qt::AlignHCenter ? (used - text_rect.width()) / 2 : 0;
    } else if (cursor_x - scroll_ >= text_rect.width()) {
        scroll_ = cursor_x - text_rect.width() + 1;
    } else if (cursor_x - scroll_ < 0 && scroll_ < used) {
        scroll_ = cursor_x;
    } else if (used - scroll_ < text_rect.width()) {
        scroll_ = used - text_rect.width() + 1;
    } else {
        scroll_ = std::max(0, scroll_);
    }
    // The baseline stays where the font puts it whatever the script of the text.
    const QPoint at = text_rect.topLeft() - QPoint(scroll_, qRound(line.ascent()) - metrics.ascent());
    painter.setPen(palette().text().color());
    layout.draw(&painter, at, {}, contents);
}

void edit_box::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (editor_) editor_->setGeometry(rect());
}

void edit_box::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    make_editor(&reason).setFocus(reason);
}

bool edit_box::pass_to_editor(QEvent* event)
{
    // What the entry leaves goes on to the form through this box: it is no new event for the entry.
    if (event == left_by_entry_) {
        left_by_entry_ = nullptr;
        return QWidget::event(event);
    }
    QLineEdit& entry = editor();
    if (event->type() == QEvent::MouseButtonPress && entry.focusPolicy() & Qt::ClickFocus && !entry.hasFocus())
        entry.setFocus(Qt::MouseFocusReason);
    QApplication::sendEvent(&entry, event);
    // The entry's delivery has offered the event to this box and what holds it already.
    event->accept();
    return true;
}

bool edit_box::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        // A mouse move only matters to an entry the user began with the mouse.
        if (event->type() == QEvent::MouseMove && !editor_) return QWidget::event(event);
        return pass_to_editor(event);
    default: return QWidget::event(event);
    }
}

edit_box* edit_box_of(QWidget* control)
{
    if (!control) return nullptr;
    if (auto* box = qobject_cast<edit_box*>(control)) return box;
    auto* box = qobject_cast<edit_box*>(control->parentWidget());
    return box && box->has_editor() && &box->editor() == control ? box : nullptr;
}

const edit_box* edit_box_of(const QWidget* control) { return edit_box_of(const_cast<QWidget*>(control)); }

}  // namespace platform
