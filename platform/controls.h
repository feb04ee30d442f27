// The basic controls. Each is the Qt widget of its kind with the class library's behaviour where the
// screens rely on it: user-only events, labels that size to their text, the edit box's Exit event,
// radio buttons that allow none checked, buttons that never press themselves on Enter.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>

#include <vector>

#include "platform/events.h"

namespace platform {

// The form (top-level window or document child window) that a control belongs to.
QWidget* form_of(QWidget* control);

// While one of these lives, no edit box or memo sends its Exit event (a rebuild of the screen).
class exit_events_pause {
public:
    exit_events_pause();
    ~exit_events_pause();
    exit_events_pause(const exit_events_pause&) = delete;
    exit_events_pause& operator=(const exit_events_pause&) = delete;
};

// Whether losing the focus is the class library's Exit: the focus went to another control of the same
// form (not to a menu, a message box or another window), the control is still shown, its form is not
// closing and Exit events are not paused.
bool focus_out_is_exit(QWidget* control, const QFocusEvent& event);

// Marks a form as closing while its close runs (no Exit events from its controls).
class form_closing_scope {
public:
    explicit form_closing_scope(QWidget* form);
    ~form_closing_scope();
    form_closing_scope(const form_closing_scope&) = delete;
    form_closing_scope& operator=(const form_closing_scope&) = delete;

private:
    QWidget* form_;
    bool was_closing_;
};
bool form_is_closing(const QWidget* form);

// The background colour of a control (the class library's Color).
void set_background(QWidget* control, const QColor& color);
QColor background_of(const QWidget* control);
// The text colour of a control (Font.Color).
void set_font_color(QWidget* control, const QColor& color);
QColor font_color_of(const QWidget* control);

// A label paints its background in its parent's colour (it is not transparent). It is as high as the
// class library makes it and draws its text as low (designed_line_metrics); where the ink of its text
// reaches past those lines (the accents of a capital above its first, a "|" below its last), it is
// taller by the room the ink needs, its text lower by what the accents need.
class label : public QLabel {
    Q_OBJECT
public:
    explicit label(QWidget* parent = nullptr);
    // The caption; with auto_size the label takes the size of its text at once, and again whenever
    // its font changes. Line breaks may be written "\r\n" or "\n"; caption() gives back what was set.
    void set_caption(const QString& caption);
    QString caption() const { return caption_; }
    void set_auto_size(bool on);
    bool auto_size() const { return auto_size_; }
    // Sizes the label to its text (after a font change).
    void fit_to_text();
    // How far below the top the first line's baseline stands: the designed ascent, or more where the
    // first line's accents reach above it.
    int first_baseline() const;

    mouse_handler<label> on_mouse_down;
    event_handler<label> on_mouse_move;
    event_handler<label> on_mouse_leave;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // For the text and font last measured: the rows the ink of the text needs above its first line and
    // below its last beyond the designed lines, and the size that fits the text.
    void measure() const;
    bool auto_size_ = true;
    QString caption_;
    mutable bool measured_ = false;
    mutable QString measured_text_;
    mutable QFont measured_font_;
    mutable int ink_above_ = 0;
    mutable int ink_below_ = 0;
    mutable QSize fitted_size_;
};

class edit_box : public QLineEdit {
    Q_OBJECT
public:
    explicit edit_box(QWidget* parent = nullptr);
    // Exit: the focus left for another control of the same form (Enter does not send it by itself: the
    // key handler does that where wanted).
    event_handler<edit_box> on_exit;
    // Enter arrives as key_enter, Escape as key_escape, text keys as their character.
    key_handler<edit_box> on_key_press;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class memo : public QTextEdit {
    Q_OBJECT
public:
    explicit memo(QWidget* parent = nullptr);
    // Line breaks may be written "\r\n" or "\n"; text() gives them as "\n".
    void set_text(const QString& text);
    QString text() const { return toPlainText(); }
    // Centres every line (the about text).
    void set_centered(bool on);
    void set_border(bool on);

    event_handler<memo> on_exit;
    key_handler<memo> on_key_press;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool centered_ = false;
};

// A push button: pressed by a click, by the space bar and, as the class library's buttons are, by
// Enter while it has the focus.
class button : public QPushButton {
    Q_OBJECT
public:
    explicit button(QWidget* parent = nullptr);
    // A non-zero modal result closes the button's modal form with it after the click handler.
    int modal_result = 0;
    // Enter anywhere on the form presses the default button (where the focused control leaves the key
    // alone); Escape presses the cancel button, as it does a button whose modal result is Cancel.
    bool is_default = false;
    bool is_cancel = false;
    event_handler<button> on_click;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class check_box : public QCheckBox {
    Q_OBJECT
public:
    explicit check_box(QWidget* parent = nullptr);
    event_handler<check_box> on_click;
};

// A radio button without Qt's automatic exclusivity: the program may leave every button of a group
// unchecked. Checking one (by the user or the program) unchecks the other radio buttons on the same
// parent; a click on the checked one does nothing and sends nothing.
class radio_button : public QRadioButton {
    Q_OBJECT
public:
    explicit radio_button(QWidget* parent = nullptr);
    void set_checked(bool on);
    event_handler<radio_button> on_click;

protected:
    void nextCheckState() override;
    // The arrow keys move to the previous or next member of the set and pick it, as in the system's
    // radio groups.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void uncheck_siblings();
    bool click_changed_ = false;
};

// A drop-down list without typing; Change is sent when the user picks an entry. The mouse wheel picks
// only in a list that has the focus; over any other it scrolls what holds the list, and it never takes
// the focus (which would end the entry of the focused edit box).
class combo_box : public QComboBox {
    Q_OBJECT
public:
    explicit combo_box(QWidget* parent = nullptr);
    void set_items(const QStringList& items);
    // -1 (or any index outside the list) leaves no entry selected.
    void set_item_index(int index);
    int item_index() const { return currentIndex(); }
    // The user's pick of entry `index` (outside the list: nothing): selects it and sends Change.
    void choose(int index);
    event_handler<combo_box> on_change;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class group_box : public QGroupBox {
    Q_OBJECT
public:
    explicit group_box(QWidget* parent = nullptr);
};

// A group box with a column of radio buttons made from its items; Click is sent when the user picks one.
class radio_group : public QGroupBox {
    Q_OBJECT
public:
    explicit radio_group(QWidget* parent = nullptr);
    void set_items(const QStringList& items);
    QStringList items() const;
    void set_item_index(int index);   // -1: none
    int item_index() const;
    radio_button* item_button(int index) const;
    // The items run down a column, then on in the next one, the columns sharing the width evenly.
    void set_columns(int columns);   // below 1: one
    int columns() const { return columns_; }
    event_handler<radio_group> on_click;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_buttons();
    // The item whose button has the form's focus, or -1.
    int focused_item() const;
    std::vector<radio_button*> buttons_;
    int columns_ = 1;
};

enum class bevel { none, lowered, raised };

class panel : public QFrame {
    Q_OBJECT
public:
    explicit panel(QWidget* parent = nullptr);
    void set_bevel(bevel kind);
};

// A rectangle outline (the frames' grey borders); mouse clicks pass through to what lies below.
class shape : public QWidget {
    Q_OBJECT
public:
    explicit shape(QWidget* parent = nullptr);
    void set_pen(const QColor& color, int width);
    void set_brush(const QColor& color);   // an invalid colour: clear brush
    QColor pen_color() const { return pen_color_; }
    int pen_width() const { return pen_width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor pen_color_{Qt::black};
    int pen_width_ = 1;
    QColor brush_;
};

// A scroll box: controls placed on it go onto content() (see client_area); the scroll range follows
// the controls.
class scroll_box : public QScrollArea {
    Q_OBJECT
public:
    explicit scroll_box(QWidget* parent = nullptr);
    QWidget* content() const { return widget(); }
    void set_border(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit_content();
};

// A picture, stretched to the control or drawn at its own size.
class image : public QLabel {
    Q_OBJECT
public:
    explicit image(QWidget* parent = nullptr);
    void set_picture(const QImage& picture);
    QImage picture() const { return picture_; }
    void set_stretch(bool on);
    mouse_handler<image> on_mouse_down;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

}  // namespace platform
