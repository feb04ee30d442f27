// The main window: the frame of the document windows, the main menu with the file commands, the wizard
// and editor toolbars, and menu_klik, through which every toolbar button and "Go to" item reaches the
// active document.
#pragma once

#include "platform/components.h"
#include "platform/forms.h"
#include "platform/layout.h"
#include "shell/child/document_window.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QMdiArea;
class child_host;
class QMdiSubWindow;
namespace platform {
class file_dialog;
class menu_item;
class tool_button;
}

class TfrMain : public platform::main_form {
    Q_OBJECT
public:
    // Makes the document window of a new document; without one set, the screens' document window (tests
    // set one that wraps the document).
    using child_factory = std::function<document_window*(TfrMain& main, std::unique_ptr<sett> document)>;

    explicit TfrMain(QWidget* parent = nullptr);
    ~TfrMain() override;
    // True once the destructor runs: the document windows then go without calling back into this window.
    bool being_destroyed() const { return being_destroyed_; }

    const std::string* texts = nullptr;   // UI text 1 of the current language; entry i is UI text 1 + i
    std::string version;
    std::string product_name;
    std::string close_prompt;
    // What the document windows see of this window, made with the first of them (main_window_link.cpp).
    // It lives as long as this window; the document windows close before it.
    std::unique_ptr<child_host> document_host;

    void menu_klik(command_code code);
    void enable_document_menus(bool on);
    // Puts the interface texts of the current language on the menus, toolbars and file dialogs.
    void show_language();

    // Document windows.
    static void set_child_factory(child_factory factory);
    QMdiArea* document_area() const { return area_; }
    document_window* active_child() const;
    const std::vector<document_window*>& child_windows() const { return children_; }
    // Puts a made document window into the document area; the first one enables the document commands.
    QMdiSubWindow* add_child(document_window& child);
    // Called by a document window as it is destroyed; the last one disables the document commands and
    // hides both toolbars.
    void child_window_gone(document_window& child);

    // Save and Save as of one document window; true when the settings file was written.
    bool save_document(document_window& child);
    bool save_document_as(document_window& child);

    // Event handlers, connected by the constructor.
    void FormClose(platform::main_form& sender, platform::close_action& action);
    void NoweUstaw_Click(platform::menu_item& sender);
    void OtworzTypoweClick(platform::menu_item& sender);
    void OtworzPlikClick(platform::menu_item& sender);
    void OtworzRejestrUstClick(platform::menu_item& sender);
    void MPK_02Click(platform::menu_item& sender);
    void MPK_03Click(platform::menu_item& sender);
    void MRS_00Click(platform::menu_item& sender);
    void MRS_01Click(platform::menu_item& sender);
    void MRS_02Click(platform::menu_item& sender);
    void MPD_TB_Click(QObject& sender);
    void TB0_X_Click(platform::tool_button& sender);
    void TB1_0_3_Click(platform::tool_button& sender);
    void MPC_00Click(platform::menu_item& sender);

    // A component of the main window by name.
    template <class T>
    T* component(const QString& name) const { return platform::find_component_as<T>(this, name); }

private:
    void connect_handlers();
    void list_windows_in_menu();
    document_window* open_document(std::unique_ptr<sett> document, const QString& caption);
    // Runs a file dialog and reads the chosen file; false when cancelled or unreadable (shown).
    bool read_chosen_file(const char* dialog_name, std::string& path, byte_list& bytes);
    // Opens a document read from a file: caption, names, and the warning for an older version.
    void open_file_document(std::unique_ptr<sett> document, const QString& caption, const std::string& path,
                            const std::string& name);
    // Writes the settings file and its report beside it, both or neither; a failure is shown and leaves
    // the document unsaved.
    bool write_document(document_window& child, const std::string& path);

    QMdiArea* area_ = nullptr;
    std::vector<document_window*> children_;   // in creation order
    document_window* activated_ = nullptr;     // the document window activated last
    bool being_destroyed_ = false;
};

// The main window's components, one row each.
std::span<const platform::layout_row> main_window_layout();
