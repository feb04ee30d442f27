// The edit box of the screens and dialogs. A screen holds dozens and the user enters a few: until a box
// is first entered (focused, clicked, typed or dropped into, or asked for what only an entry has) it
// draws itself as the style draws a line edit and keeps its text and settings; then it makes the line
// edit that takes the entry, which covers it and takes its focus from then on.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include "platform/events.h"

class QStyleOptionFrame;

namespace platform {

class line_editor;

class edit_box : public QWidget {
    Q_OBJECT
public:
    explicit edit_box(QWidget* parent = nullptr);
    ~edit_box() override;

    QString text() const;
    // As a line edit takes a text: cut to the longest text, not modified, the cursor at its end.
    void setText(const QString& text);
    bool isReadOnly() const;
    void setReadOnly(bool on);
    bool hasFrame() const;
    void setFrame(bool on);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    int maxLength() const;
    void setMaxLength(int length);
    QLineEdit::EchoMode echoMode() const;
    void setEchoMode(QLineEdit::EchoMode mode);
    bool isModified() const;
    void setModified(bool on);
    // Inserts at the cursor as typing does.
    void insert(const QString& text);

    // The line edit that takes the entry, made now if the box has none yet.
    QLineEdit& editor();
    bool has_editor() const { return editor_ != nullptr; }

    // Exit: the focus left for another control of the same form (Enter does not send it by itself: the
    // key handler does that where wanted).
    event_handler<edit_box> on_exit;
    // Enter arrives as key_enter, Escape as key_escape, text keys as their character.
    key_handler<edit_box> on_key_press;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class line_editor;
    QLineEdit& make_editor(const Qt::FocusReason* focus);
    void init_style_option(QStyleOptionFrame& option) const;
    // Hands an event that the entry takes to the line edit, made first where needed.
    bool pass_to_editor(QEvent* event);

    line_editor* editor_ = nullptr;
    const QEvent* left_by_entry_ = nullptr;   // the event the entry last left to what holds it
    // Until the line edit is made:
    QString text_;
    bool read_only_ = false;
    bool frame_ = true;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int max_length_ = 32767;
    bool modified_ = false;
    int scroll_ = 0;   // how far a text wider than the box is scrolled to keep its end in view
};

// The edit box whose entry `control` is: the box itself or the line edit it made; null for any other.
edit_box* edit_box_of(QWidget* control);
const edit_box* edit_box_of(const QWidget* control);

}  // namespace platform
