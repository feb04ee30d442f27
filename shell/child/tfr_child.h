// The document window: one open settings document inside the main window. It owns the document,
// builds the current screen out of section frames, shows the document's navigation state on the main
// window's toolbars and "Go to" menu, runs the modal pop-up dialogs 57 ... 63 and asks before an
// unsaved document is closed.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/sett.h"
#include "platform/dialogs.h"
#include "shell/child/child_host.h"
#include "shell/child/registries.h"
#include "shell/child/document_window.h"
#include "shell/frames/screen_window.h"

class QScrollArea;
class QMdiSubWindow;

class TfrChild;
class section_frame;

// The document window as the main window sees it.
class child_document_window : public document_window {
public:
    explicit child_document_window(TfrChild& child) : child_(child) {}
    QWidget* window() override;
    sett& model() override;
    std::string& short_name() override;
    std::string& full_path() override;
    void set_caption(const QString& caption) override;
    void apply_typed_entry() override;
    void rebuild_screen() override;

private:
    TfrChild& child_;
};

class TfrChild : public QWidget, public screen_window {
    Q_OBJECT
public:
    // Takes the document; builds the screen of its current sections and shows its toolbar.
    TfrChild(child_host& host, std::unique_ptr<sett> document, frame_registry& registry = frame_registry::standard(),
             QWidget* parent = nullptr);
    ~TfrChild() override;

    QWidget& widget() override { return *this; }
    sett& document() override { return *model; }
    child_host& host() { return host_; }

    QWidget* client() const override { return client_; }
    // The window in the main window's document area takes that size at once, or, while it is maximized,
    // when it is restored.
    void fit_client(int width, int height) override;
    // The size of this widget when its window is not maximized: what a frame that fits the window asked
    // for, else the window's own 560 x 474 less its frame and title bar.
    QSize sizeHint() const override;

    void build_frames(const byte_list& sections) override;
    const std::vector<section_frame*>& frames() const override { return frames_; }
    void release_other_frames(section_frame& kept) override;
    // Deletes every frame of the screen and builds the document's current sections again, then the
    // toolbars follow the document's state.
    void rebuild_screen();
    // Shows the document's button states on the main window's toolbars (mode 0 wizard, 1 editor).
    void update_toolbars(const byte_list& states, std::uint8_t& mode);
    void show_navigation_state() override;
    int show_popup(int popup_id) override;
    platform::file_dialog& import_dialog() override { return *import_dialog_; }
    // Applies the entry still being typed in the focused edit box or memo of a frame (a sub-frame's
    // included), before a command that leaves the screen, saves or closes the document.
    void apply_typed_entry();

    // The window became the active child: its document's toolbar is shown.
    void FormActivate();

    // The main window's view of this window (caption, names, Save, navigation).
    child_document_window& as_document_window() { return window_link_; }

    std::unique_ptr<sett> model;
    std::string short_name;
    std::string full_path;
    std::string save_prompt;

protected:
    // Closing asks whether to save an unsaved document: Cancel (or a save that wrote nothing) keeps
    // the window open.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool is_entry(const QWidget* control);
    void delete_frames();
    void window_state_changed(Qt::WindowStates before, Qt::WindowStates now);
    // Gives the window its normal size inside the document area.
    void take_normal_size(QMdiSubWindow& window);

    child_host& host_;
    frame_registry& registry_;
    child_document_window window_link_{*this};
    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;
    std::optional<QSize> fitted_client_;   // the last size a frame that fits the window asked for
    bool fit_when_restored_ = false;       // asked for while the window was maximized
    QPointer<QWidget> left_entry_;         // an edit box or memo that lost the focus without its Exit
    platform::file_dialog* import_dialog_ = nullptr;
    std::vector<section_frame*> frames_;   // in the order they were built
};
