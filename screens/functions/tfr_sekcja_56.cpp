#include "screens/functions/tfr_sekcja_56.h"

#include "model/sett_fields_media_admin.h"
#include "platform/check_list_box.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "screens/generated_rows.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;

constexpr int frame_width = 768, frame_height = 507;
constexpr std::uint8_t admin_section = Tfr_sekcja_56::section_number;

namespace af = admin_field;
constexpr int commands = 9;
constexpr int rights = 9;

constexpr item_id intro_memo{admin_section, 0, 0, common_field::intro};
constexpr item_id users_host{admin_section, 0, 0, af::users};
constexpr item_id command_item(int command) { return {admin_section, 0, std::uint8_t(command), af::command}; }
// A user's row: the link of row k shows the name (instance 0), item r - 1 of its check list right r.
constexpr item_id row_item(int k, int instance = 0)
{
    return {admin_section, std::uint8_t(k), std::uint8_t(instance), af::users};
}

// The header strip of the right numbers: user 1's check list in design, never sent.
const std::string header_name = companion_name('c', 'l', row_item(1, 1));
constexpr int row_height = 24;   // a check list's item height: the rows follow one another without a gap
constexpr int list_left = 159, list_top = 26, list_width = 260;
constexpr int link_left = 17, link_offset = 5;   // a link stands 5 pixels below its check list's top
constexpr const char* row_look = "columns=9;item-height=24;background=clBtnFace";

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        const std::string host = control_name('h', users_host);
        generated_rows r;
        r.add(K::shape, "Shape1", 5, 5, 275, 248, -1, "", "pen=clGray/5;brush=clear");
        r.add(K::label, "Label1", 5, 0, 0, 0, -1, " POLECENIA CHRONIONE ", "bold;color=clGray");
        r.add(K::shape, "Shape2", 290, 5, 478, 451, -1, "", "pen=clGray/5;brush=clear");
        r.add(K::label, "Label2", 290, 0, 0, 0, -1, " UŻYTKOWNICY I ICH UPRAWNIENIA ", "bold;color=clGray");
        r.add(K::shape, "Shape3", 5, 261, 275, 195, -1, "", "pen=clGray/5;brush=clear");
        r.add(K::memo, control_name('a', intro_memo), 0, 464, frame_width, 43, -1, "",
              "readonly;border=0;background=clBtnFace;scroll=vertical");
        int tab = 0;
        for (int i = 1; i <= commands; ++i) {
            const std::string name = control_name('c', command_item(i));
            r.add(K::check_box, name, 25, 25 + 23 * (i - 1), 230, 17, tab++, name);
        }
        const item_id log_out{admin_section, 0, 0, af::log_out};
        const item_id length{admin_section, 0, 0, af::password_length};
        r.add(K::label, companion_name('d', 'l', log_out), 25, 293, 0, 0, -1, "Wyloguj po");
        r.add(K::combo_box, control_name('d', log_out), 172, 290, 83, 21, tab++);
        r.add(K::label, companion_name('d', 'l', length), 25, 333, 0, 0, -1, "Min. długość hasła");
        r.add(K::combo_box, control_name('d', length), 172, 330, 83, 21, tab++);
        r.add(K::button, control_name('g', item_id{admin_section, 0, 0, af::admin_password}), 25, 408, 230, 25, tab++,
              "ZMIEŃ HASŁO ADMINISTRATORA");
        r.add(K::scroll_box, host, 304, 25, 449, 364, tab++, "", "border=0;background=clBtnFace");
        r.add(K::check_list_box, header_name, host, 161, 5, 260, 20, -1, "",
              std::string(row_look) + ";items=1__|2__|3__|4__|5__|6__|7__|8__|9__");
        r.add(K::button, control_name('g', item_id{admin_section, 0, 0, af::new_user}), 413, 408, 230, 25, tab++,
              "DODAJ NOWEGO UŻYTKOWNIKA");
        return r;
    }();
    return rows;
}

platform::check_list_box* header_of(QObject* frame)
{
    return platform::find_component_as<platform::check_list_box>(frame, QString::fromStdString(header_name));
}

// The header strip shows its items as text, without check boxes.
void make_headers(platform::check_list_box& header)
{
    for (int i = 0; i < header.item_count(); ++i)
        header.set_header(i, true);
}

}  // namespace

Tfr_sekcja_56::Tfr_sekcja_56(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {})
{
    resize(frame_width, frame_height);
    if (auto* header = header_of(this))
        header->set_header_color(platform::colors::btn_face);
}

void Tfr_sekcja_56::attach_own_handlers()
{
    if (auto* header = header_of(this))
        make_headers(*header);
}

void Tfr_sekcja_56::refresh_frame()
{
    fill_control(control_name('a', intro_memo).c_str());
    for (int i = 1; i <= commands; ++i)
        fill_control(control_name('c', command_item(i)).c_str());
    for (std::uint8_t field : {af::log_out, af::password_length})
        fill_control(control_name('d', item_id{admin_section, 0, 0, field}).c_str());
    for (std::uint8_t field : {af::admin_password, af::new_user})
        fill_control(control_name('g', item_id{admin_section, 0, 0, field}).c_str());
    if (auto* host = platform::find_component_as<QWidget>(this, QString::fromStdString(control_name('h', users_host))))
        build_rows(*host);
}

void Tfr_sekcja_56::build_rows(QWidget& host)
{
    auto* header = header_of(this);
    if (header)
        header->hide();
    // Nothing of a row survives a refresh: the rights and the names follow the model. A row whose own
    // click asked for this refresh has returned by now (react_once_returned).
    const int users = renew_row_host(host);
    if (header)
        header->setVisible(users != 0);
    QWidget* area = platform::client_area(&host);
    for (int k = 1; k <= users; ++k) {
        const int top = list_top + row_height * (k - 1);
        auto* row = platform::create_component<platform::check_list_box>(
            &host, area, QString::fromStdString(control_name('c', row_item(k))));
        row->hide();
        row->setGeometry(list_left, top, list_width, row_height);
        row->set_columns(rights);
        row->set_item_height(row_height);
        row->set_items(QStringList(rights, QString()));
        platform::set_background(row, platform::colors::btn_face);
        fill_row(*row);
        row->show();
        add_row_link(host, control_name('b', row_item(k)), {link_left, top + link_offset});
    }
}

void Tfr_sekcja_56::fill_row(platform::check_list_box& row)
{
    row.on_click = nullptr;
    const int k = names::item_id_of(row.objectName().toStdString()).cell;
    QStringList numbers;
    for (int r = 1; r <= rights; ++r) {
        const auto [hint, caption, flags] = ask_item(model, row_item(k, r));
        if (r == 1)
            platform::set_hint(&row, platform::from_model_text(hint));
        row.set_item_enabled(r - 1, flags & item_enabled);
        row.set_checked(r - 1, flags & item_checked);
        numbers << platform::from_model_text(caption);
    }
    // User 1's row numbers the header strip with the captions of its rights.
    if (auto* header = k == 1 ? header_of(this) : nullptr) {
        header->set_items(numbers);
        make_headers(*header);
    }
    row.on_click = [this](platform::check_list_box& sender) { cc_clb_Click(sender); };
}

void Tfr_sekcja_56::cc_clb_Click(platform::check_list_box& row)
{
    const int k = names::item_id_of(row.objectName().toStdString()).cell;
    // Not through the dispatcher: the model answers 1 (the click's own check mark is right) or 2 (rights
    // 6 to 9 went together: the rows are rebuilt, this one with them, once the click has been handled).
    row_list_click(
        row, platform::find_component_as<QWidget>(this, QString::fromStdString(control_name('h', users_host))),
        [&](int i) { return model.press_item(row_item(k, i + 1)); }, [&] { fill_row(row); });
}

void Tfr_sekcja_56::answer(int code, const answer_slots& used)
{
    if (used.link)
        answer_from_row(code, used);
    else
        section_frame::answer(code, used);
}
