/*
 * Connects a menu position with one formula in the current document's formula book. The object
 * keeps the formula's index and no text of its own, so display, report and editing all go through
 * the book. An edit is compiled first and replaces the formula if it has no error; otherwise a
 * popup shows the entered text with the error.
 */
#include "model/values/par_form.h"

#include "model/formula/formula_book.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/popups.h"
#include "model/values/par_kan.h"
#include "model/values/popup59.h"
#include "model/values/value_names.h"

namespace {

constexpr char relay_default[] = "0";

formula_book& book() { return current_document->formulas; }

}  // namespace

Par_Form::Par_Form(const char* name, std::uint8_t owner, Menu& holder, int place)
    : Par_Poj(name), owner_(owner), holder_(holder), place_(place)
{
    // The callback holds this object's address, so the object must not move or be destroyed while
    // the book can still call it.
    index_ = book().add_leaf(owner, [this] { return in_force(); });
}

void Par_Form::set_owner(std::uint8_t owner)
{
    owner_ = owner;
    book().set_owner(index_, owner);
}

bool Par_Form::in_force()
{
    if (!holder_.child_available(place_)) return false;
    // An owner outside the process values has no application to check, so the menu alone decides.
    if (owner_ >= formula_value_count) return true;
    Par_Kan* value = process_value_object(owner_);
    return value && value->application_of() != no_application;
}

void Par_Form::reset()
{
    Par_Kan* value = owner_ < formula_value_count ? process_value_object(owner_) : nullptr;
    const bool main_value = value && (value->value_flags() & value_of_main_application) != 0;
    book().reset(index_, main_value ? "" : relay_default);
}

std::uint8_t Par_Form::transfer(image_cursor&, transfer_mode mode)
{
    formula_book& formulas = book();
    // Read before either branch below can change the copy, since the result reports the earlier
    // state.
    const bool had_copy = formulas.has_copy(index_);
    if (writes_image(mode))
        formulas.collect(index_);
    else
        formulas.drop_copy(index_);
    return had_copy ? 1 : 0;
}

bool Par_Form::report_line(std::string& buffer)
{
    buffer = device_text(text_formula_report) + text();
    return true;
}

void Par_Form::fill()
{
    tree_context& doc = *current_document;
    if (doc.presentation_kind != 0) {
        doc.caption = device_text(text_edit_formula);
        return;
    }
    if (owner_ < formula_main_value_count && process_value_object(owner_)) {
        // Must come before the insertion, which puts its prefix in front of the caption left by
        // this call.
        value_caption(owner_, 0, no_variant);
        doc.caption.insert(0, text_by_language("Formu`la dla ", "Formula for "));
    }
    doc.value_text = text();
}

std::uint8_t Par_Form::apply()
{
    tree_context& doc = *current_document;
    if (doc.presentation_kind != 0) {
        open_popup<popup59>(*this, text(), formula_error{});
        return answer_nothing;
    }
    // A null entry counts as an empty formula text.
    const std::string entered = doc.entered_text ? doc.entered_text : "";
    const formula_error error = enter_text(entered);
    if (!error) return answer_structure;
    open_popup<popup59>(*this, entered, error);
    return answer_nothing;
}

std::string Par_Form::text() const { return book().text(index_); }

formula_error Par_Form::enter_text(std::string_view text)
{
    formula_book& formulas = book();
    compiled_formula formula = formulas.compile(index_, text);
    if (formula.error) return formula.error;
    // Copied first, so that the unit does not depend on what accepting does to the compiled
    // formula.
    const unit_record unit = formula.unit;
    formulas.accept(index_, formula);
    if (Par_Kan* value = owner_ < formula_value_count ? process_value_object(owner_) : nullptr)
        value->take_formula_unit(unit);
    return {};
}
