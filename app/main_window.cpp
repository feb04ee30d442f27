#include "app/main_window.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "app/about_form.h"
#include "shell/child/child_host.h"
#include "shell/resources/embedded_files.h"
#include "app/file_filters.h"
#include "platform/file_io.h"
#include "app/file_names.h"
#include "shell/texts/language.h"
#include "app/main_window_link.h"
#include "app/register_file.h"
#include "app/register_picker.h"
#include "app/typical_settings.h"
#include "shell/texts/ui_texts.h"

#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <optional>
#include <utility>

namespace {

QString qtext(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

TfrMain::child_factory& factory()
{
    static TfrMain::child_factory f;
    return f;
}

QImage png_picture(const std::string& name)
{
    const auto bytes = embedded_file(name);
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
}

// The toolbar buttons and "Go to" items are numbered with the document's command codes that they send,
// after a prefix of four characters: TB0_0 ... TB0_2 the wizard's steps, TB1_0 ... TB1_3 undo to forward,
// TB1_4 ... TB1_14 and MPD_4 ... MPD_14 the groups. A name that carries no such number sends nothing:
// read as a byte, it would reach the document as some other command (-1 as closing the top pop-up).
std::optional<command_code> command_of(const QString& name)
{
    bool ok = false;
    const int number = name.mid(4).toInt(&ok);
    if (!ok || number < 0 || number > command_last_group) return std::nullopt;
    return static_cast<command_code>(number);
}

void send_command_of(TfrMain& main, const QObject& sender)
{
    if (const std::optional<command_code> code = command_of(sender.objectName())) main.menu_klik(*code);
}

}

void TfrMain::set_child_factory(child_factory f) { factory() = std::move(f); }

TfrMain::TfrMain(QWidget* parent) : platform::main_form(parent)
{
    platform::build_layout(this, main_window_layout());
    area_ = new QMdiArea(this);
    setCentralWidget(area_);
    setMinimumSize(843, 597);
    for (int i = 0; i < 15; ++i) {
        const std::string number = QString::number(i).rightJustified(2, u'0').toStdString();
        if (auto* b = component<platform::tool_button>("TB1_" + QString::number(i)))
            b->set_image(png_picture("images/toolbar_" + number + ".png"), png_picture("images/toolbar_" + number + "_off.png"));
    }
    connect_handlers();

    version = "v1.00";
    product_name = "K316";

    // The language choice: at start the about form has language buttons; any result but OK ends the
    // program as soon as its message loop starts.
    {
        TFoprog about(*this, TFoprog::start_form);
        if (about.show_modal() != platform::modal_ok) platform::request_terminate();
    }
    show_language();
    close_prompt = ui_text(2);
    enable_document_menus(false);
    setWindowTitle(qtext(product_name));
    platform::set_application_title(qtext(product_name + " " + version));
}

TfrMain::~TfrMain()
{
    // The document windows go with this window and must not call back into it.
    being_destroyed_ = true;
    // The document windows go now, while the host they call as they close is still there.
    delete area_;
}

void TfrMain::show_language()
{
    texts = ui_text_block(current_language()) + 1;
    apply_language(this, "TfrMain");
    const QString directory = platform::program_directory();
    auto* open = component<platform::file_dialog>("OpenDialog1");
    auto* save = component<platform::file_dialog>("SaveDialog1");
    auto* open_register = component<platform::file_dialog>("OpenDialog_rejestr");
    open->filter = QString::fromStdString(settings_open_filter());
    open_register->filter = QString::fromStdString(register_open_filter());
    for (auto* dialog : {open, save, open_register}) dialog->initial_dir = directory;
    open->filter_index = open_register->filter_index = open_filter_index(current_language());
    save->filter = QString::fromStdString(settings_save_filter(current_language()));
    save->default_ext = QString::fromLatin1(settings_extension(current_language()));
}

void TfrMain::connect_handlers()
{
    on_close = [this](platform::main_form& s, platform::close_action& a) { FormClose(s, a); };
    auto menu = [this](const char* name, void (TfrMain::*handler)(platform::menu_item&)) {
        component<platform::menu_item>(name)->on_click = [this, handler](platform::menu_item& s) { (this->*handler)(s); };
    };
    menu("MPK_10", &TfrMain::NoweUstaw_Click);
    menu("MPK_11", &TfrMain::NoweUstaw_Click);
    for (const char* name : {"MPK_001", "MPK_002", "MPK_003", "MPK_004", "MPK_005", "MPK_006"})
        menu(name, &TfrMain::OtworzTypoweClick);
    menu("MPK_01", &TfrMain::OtworzPlikClick);
    menu("MPK_012", &TfrMain::OtworzRejestrUstClick);
    menu("MPK_02", &TfrMain::MPK_02Click);
    menu("MPK_03", &TfrMain::MPK_03Click);
    menu("MRS_00", &TfrMain::MRS_00Click);
    menu("MRS_01", &TfrMain::MRS_01Click);
    menu("MRS_02", &TfrMain::MRS_02Click);
    menu("MPC_00", &TfrMain::MPC_00Click);
    // The buttons and "Go to" items are named by the command they send.
    for (int n = command_first_group; n <= command_last_group; ++n) {
        component<platform::menu_item>("MPD_" + QString::number(n))->on_click = [this](platform::menu_item& s) { MPD_TB_Click(s); };
        component<platform::tool_button>("TB1_" + QString::number(n))->on_click = [this](platform::tool_button& s) { MPD_TB_Click(s); };
    }
    for (int n = command_wizard_back; n <= command_wizard_finish; ++n)
        component<platform::tool_button>("TB0_" + QString::number(n))->on_click = [this](platform::tool_button& s) { TB0_X_Click(s); };
    for (int n = command_undo; n <= command_forward; ++n)
        component<platform::tool_button>("TB1_" + QString::number(n))->on_click = [this](platform::tool_button& s) { TB1_0_3_Click(s); };
    // The Window menu lists the document windows below its separator.
    connect(component<platform::menu_item>("MOO")->sub_menu(), &QMenu::aboutToShow, this, [this] { list_windows_in_menu(); });
}

void TfrMain::list_windows_in_menu()
{
    QMenu* menu = component<platform::menu_item>("MOO")->sub_menu();
    const QList<QAction*> actions = menu->actions();
    const qsizetype first = actions.indexOf(component<QAction>("MOO_N1")) + 1;
    for (qsizetype i = first; i < actions.size(); ++i) delete actions[i];
    const document_window* active = active_child();
    for (document_window* child : children_) {
        // The caption as it stands: an ampersand in a file name is no accelerator.
        QAction* item = menu->addAction(child->window()->windowTitle().replace(u'&', QStringLiteral("&&")));
        item->setCheckable(true);
        item->setChecked(child == active);
        QWidget* window = child->window();
        connect(item, &QAction::triggered, this, [this, window] {
            for (QMdiSubWindow* sub : area_->subWindowList())
                if (sub->widget() == window) area_->setActiveSubWindow(sub);
        });
    }
}

void TfrMain::enable_document_menus(bool on)
{
    for (const char* name : {"MPK_02", "MPK_03", "MRS_01", "MPD", "MOO"}) component<QAction>(name)->setEnabled(on);
}

document_window* TfrMain::active_child() const
{
    // The current sub-window stays known while another window (a dialog) is active.
    QMdiSubWindow* sub = area_->currentSubWindow();
    if (!sub) sub = area_->activeSubWindow();
    if (!sub) return children_.empty() ? nullptr : children_.back();   // the one opened last
    for (document_window* child : children_)
        if (sub->widget() == child->window()) return child;
    return nullptr;
}

QMdiSubWindow* TfrMain::add_child(document_window& child)
{
    children_.push_back(&child);
    QMdiSubWindow* sub = area_->addSubWindow(child.window());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A text still being typed in the document window that is left for this one is applied to its own
    // document.
    connect(sub, &QMdiSubWindow::aboutToActivate, this, [this, &child] {
        if (being_destroyed_) return;   // deleting the document area activates the windows still in it
        document_window* left = std::exchange(activated_, &child);
        if (left && left != &child) left->apply_typed_entry();
    });
    // The size it is restored to from maximized (560 x 474, or what a frame that fits the window asked
    // for), also while the document area is not shown yet.
    sub->resize(sub->sizeHint());
    sub->showMaximized();
    area_->setActiveSubWindow(sub);
    return sub;
}

void TfrMain::child_window_gone(document_window& child)
{
    std::erase(children_, &child);
    if (activated_ == &child) activated_ = nullptr;
    if (!children_.empty()) return;
    enable_document_menus(false);
    component<QWidget>("TBR_zestaw_0")->hide();
    component<QWidget>("TBR_zestaw_1")->hide();
}

document_window* TfrMain::open_document(std::unique_ptr<sett> document, const QString& caption)
{
    // The document commands are on before the window is made, so that the window's own toolbar state
    // (a disabled "Go to" menu in the wizard) is the last word.
    if (children_.empty()) enable_document_menus(true);
    document_window* child = factory() ? factory()(*this, std::move(document)) : open_screen_document_window(*this, std::move(document));
    add_child(*child);
    child->set_caption(caption);
    return child;
}

void TfrMain::NoweUstaw_Click(platform::menu_item& sender)
{
    const bool imperial = sender.objectName() == u"MPK_10";
    std::unique_ptr<sett> document = new_settings(imperial ? settings_type_imperial : settings_type_metric);
    if (document) open_document(std::move(document), sender.text());
}

void TfrMain::OtworzTypoweClick(platform::menu_item& sender)
{
    const auto stored = typical_settings_file(platform::tag_of(&sender));
    std::unique_ptr<sett> document = read_settings_file(byte_list(stored.begin(), stored.end()));
    if (document) open_file_document(std::move(document), sender.text(), "", "");
}

bool TfrMain::read_chosen_file(const char* dialog_name, std::string& path, byte_list& bytes)
{
    auto* dialog = component<platform::file_dialog>(dialog_name);
    if (!dialog->execute()) return false;
    path = dialog->file_name.toStdString();
    std::string error;
    if (platform::read_whole_file(path, bytes, error)) return true;
    platform::show_error(QString::fromStdString(error));
    return false;
}

void TfrMain::open_file_document(std::unique_ptr<sett> document, const QString& caption, const std::string& path,
                                 const std::string& name)
{
    document_window* child = open_document(std::move(document), caption);
    child->short_name() = name;
    child->full_path() = path;
    if (child->model().is_from_older_version()) platform::show_message(qtext(ui_text(7)));
}

void TfrMain::OtworzPlikClick(platform::menu_item&)
{
    std::string path;
    byte_list bytes;
    if (!read_chosen_file("OpenDialog1", path, bytes)) return;
    if (bytes.empty()) {
        platform::show_message(qtext(ui_text(4)));
        return;
    }
    std::unique_ptr<sett> document = read_settings_file(bytes);
    const std::string name(file_name(path));
    if (document) open_file_document(std::move(document), QString::fromStdString(name), path, name);
}

void TfrMain::OtworzRejestrUstClick(platform::menu_item&)
{
    std::string path;
    byte_list bytes;
    if (!read_chosen_file("OpenDialog_rejestr", path, bytes)) return;
    const register_scan scan = scan_register_file(bytes, QDate::currentDate().year());
    if (scan.bad_date) {
        // A record whose date is no date: an error, and nothing is listed or opened.
        platform::show_error(qtext(own_text(own_damaged_register))
                                 .arg(scan.bad_offset)
                                 .arg(QString::fromStdString(scan.bad_date_text)));
        return;
    }
    if (scan.records.empty()) {
        // Nothing to pick: an empty file is called empty, any other holds no settings set.
        platform::show_message(qtext(bytes.empty() ? ui_text(5) : own_text(own_no_settings_set)));
        return;
    }
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
    std::string label;
    {
        TFopen_rej picker(this, scan, offset, size, label);
        if (picker.show_modal() != platform::modal_ok) return;
    }
    // The scan keeps every listed record inside the file.
    const byte_list record(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                           bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
    std::unique_ptr<sett> document = read_settings_file(record);
    const std::string name(file_name(path));
    if (document) open_file_document(std::move(document), QString::fromStdString(name + " - " + label), path, name);
}

bool TfrMain::write_document(document_window& child, const std::string& path)
{
    // save_file counts the document as saved; a failed write marks it unsaved again. The report goes
    // first and the settings file last: a failure leaves the previous pair as it was.
    const byte_list bytes = child.model().save_file();
    const std::string report = child.model().export_text();
    const auto* report_bytes = reinterpret_cast<const std::uint8_t*>(report.data());
    const platform::file_content files[] = {{report_path(path), std::span(report_bytes, report.size())},
                                            {path, bytes}};
    std::string error;
    if (!platform::write_files_together(files, error)) {
        child.write_failed = true;
        platform::show_error(QString::fromStdString(error));
        return false;
    }
    child.write_failed = false;
    return true;
}

bool TfrMain::save_document(document_window& child)
{
    if (child.full_path().empty() || is_register_path(child.full_path())) return save_document_as(child);
    return write_document(child, child.full_path());
}

bool TfrMain::save_document_as(document_window& child)
{
    auto* dialog = component<platform::file_dialog>("SaveDialog1");
    if (!dialog->execute()) return false;
    const std::string path = dialog->file_name.toStdString();
    if (!write_document(child, path)) return false;
    child.short_name() = std::string(file_name(path));
    child.full_path() = path;
    child.set_caption(QString::fromStdString(child.short_name()));
    return true;
}

void TfrMain::MPK_02Click(platform::menu_item&)
{
    if (document_window* child = active_child()) {
        child->apply_typed_entry();
        save_document(*child);
    }
}

void TfrMain::MPK_03Click(platform::menu_item&)
{
    if (document_window* child = active_child()) {
        child->apply_typed_entry();
        save_document_as(*child);
    }
}

void TfrMain::FormClose(platform::main_form&, platform::close_action& action)
{
    const std::vector<document_window*> children = children_;
    for (document_window* child : children) {
        child->apply_typed_entry();
        if (!child->unsaved()) continue;
        for (QMdiSubWindow* sub : area_->subWindowList())
            if (sub->widget() == child->window()) area_->setActiveSubWindow(sub);
        const int answer = platform::ask_yes_no_cancel(qtext(close_prompt));
        // Cancel, and a Yes whose saving did not happen, keep everything open.
        if (answer == platform::modal_cancel || (answer == platform::modal_yes && !save_document(*child))) {
            action = platform::close_action::none;
            return;
        }
    }
    action = platform::close_action::free;
}

// The RS-485 network commands exist but do nothing; their menu is never shown.
void TfrMain::MRS_00Click(platform::menu_item&) {}
void TfrMain::MRS_01Click(platform::menu_item&) {}
void TfrMain::MRS_02Click(platform::menu_item&) {}

void TfrMain::MPD_TB_Click(QObject& sender)
{
    const std::optional<command_code> code = command_of(sender.objectName());
    if (!code) return;
    const QString n = QString::number(*code);
    auto* button = component<platform::tool_button>("TB1_" + n);
    auto* item = component<platform::menu_item>("MPD_" + n);
    if (!button || !item) return;
    // The current group chosen again sends nothing.
    if (button->is_down() && item->isChecked()) return;
    button->set_down(true);
    item->set_checked(true);
    menu_klik(*code);
}

void TfrMain::TB0_X_Click(platform::tool_button& sender) { send_command_of(*this, sender); }

void TfrMain::TB1_0_3_Click(platform::tool_button& sender) { send_command_of(*this, sender); }

void TfrMain::menu_klik(command_code code)
{
    document_window* child = active_child();
    if (!child) return;
    child->apply_typed_entry();
    const int result = child->model().run_command(code);
    if (result == answer_nothing) return;
    if (result == answer_structure) {
        child->rebuild_screen();
        return;
    }
    platform::show_message("frMain, menu_klik()\nco_robic = " + QString::number(result));
}

void TfrMain::MPC_00Click(platform::menu_item&)
{
    // The stored language is applied again only while no document is open: the device texts must not
    // change under an open document.
    const bool apply = children_.empty();
    const int before = current_language();
    {
        TFoprog about(*this, apply ? TFoprog::about_box : TFoprog::about_box_keeping_language);
        about.show_modal();
    }
    if (current_language() != before) {
        show_language();
        close_prompt = ui_text(2);
    }
}
