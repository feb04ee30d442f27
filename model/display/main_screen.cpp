#include "model/display/main_screen.h"

#include "model/display/copy_writes.h"
#include "model/display/row_codes.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/copy_fields.h"
#include "model/values/par_kan.h"
#include "model/values/value_names.h"

namespace {

constexpr std::size_t value_name_length = 5;       // "A.qm "
constexpr std::size_t totaliser_name_length = 10;  // "A.Tot1:qm "

}  // namespace

std::string without_placeholder(const char* name)
{
    std::string text = name ? name : "";
    text.resize(text.size() >= 2 ? text.size() - 2 : 0);
    return text;
}

row_item shown_row_item(std::uint8_t code, int a)
{
    const int v = row_code_value(code, a);
    process_value* value = v >= 0 ? current_document->values[static_cast<std::size_t>(v)].value : nullptr;
    if (!value || !is_active(value->value_flags()) || value->application_of() != a) return {};
    const std::uint8_t variant = row_code_variant(code);
    if (variant != no_variant) {
        totaliser_masks* masks = current_document->groups.totaliser_menu;
        const std::uint8_t mask = masks ? masks->totaliser_mask(v) : 0;
        if (variant >= no_variant || !(mask & 1u << variant)) return {};
    }
    return {v, variant};
}

Par_Wiersz::Par_Wiersz(Par_PlanGl& screen, std::uint8_t row)
    : Par_Poj(""), code(empty_row_code), screen_(screen), row_(row)
{
}

void Par_Wiersz::reset() { code = empty_row_code; }

std::uint8_t Par_Wiersz::transfer(image_cursor& cursor, transfer_mode mode)
{
    transfer_byte(cursor, mode, code);
    return 0;
}

void Par_Wiersz::list_copy_fields(copy_fields& fields) { fields.add(code); }

bool Par_Wiersz::report_line(std::string& buffer)
{
    buffer = device_text(text_row);
    if (const auto digit = buffer.find('0'); digit != std::string::npos)
        buffer[digit] = static_cast<char>('1' + row_);
    const row_item item = shown_row_item(code, screen_.selected());
    if (!item.shown()) {
        buffer += device_text(text_empty);
        return true;
    }
    std::string name;
    short_value_name(item.value, name, item.variant);
    name.resize(item.variant == no_variant ? value_name_length : totaliser_name_length, ' ');
    buffer += name;
    return true;
}

Par_PlanGl::Par_PlanGl(copy_writes& writes) : Par_OpKan(first_main_screen_table + main_screen_table_count, nullptr), writes_(writes)
{
    add(main_screen_auto_browse, new Par_Opcja(device_text(text_auto_browse), no_yes_options()));
    for (int t = 0; t < main_screen_table_count; ++t) add(first_main_screen_table + t, new Par_Tab(*this, t));
    register_copies(application_count);
}

Par_Tab& Par_PlanGl::table(int t) const { return *static_cast<Par_Tab*>(child(first_main_screen_table + t)); }

void Par_PlanGl::reset()
{
    Par_OpKan::reset();
    static_cast<Par_Opcja*>(child(main_screen_auto_browse))->value = 1;
}

void Par_PlanGl::name_text(std::string& buffer) { buffer = without_placeholder(device_text(text_main_screen)); }

void Par_PlanGl::select_copy(std::uint8_t k)
{
    Par_OpKan::select_copy(k);
    writes_.selected(selected());
}

cont_ms::cont_ms(Par_PlanGl& screen, Par_Wiersz& row)
    : context(device_text(text_remove)), screen_(screen), copy_(screen.selected()), row_(row)
{
}

std::uint8_t cont_ms::answer(std::uint8_t)
{
    screen_.select_copy(copy_);
    row_.code = empty_row_code;
    current_document->refresh_tree();
    return answer_value_changed;
}
