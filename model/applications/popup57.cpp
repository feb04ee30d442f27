/*
 * Steps through the configurator's questions by keeping two descriptions: one holding the effect
 * of the answers before the current position, the other adding the answer at that position.
 * Choosing an answer recomputes the second one and the step it leads to; NEXT makes it the first
 * and moves on, while BACK rebuilds the first from the start. The fill code reads the same state
 * for the options, the picture and the button captions, so every change of position, step or
 * answer has to be followed by compute_tentative.
 */
#include "model/applications/popup57.h"

#include "model/applications/installation_picture.h"
#include "model/applications/user_media.h"
#include "model/file/media_chain.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/values/value_names.h"

namespace {

// While a medium import is wanted the answer leads nowhere yet.
constexpr std::uint8_t import_wanted = 0;

}  // namespace

popup57::popup57(std::uint8_t application, const installation_answers& answers)
    : title_(device_text(text_title)), answers_(answers)
{
    // The last character of the title text gives way to the application's letter.
    if (!title_.empty()) title_.pop_back();
    title_ += application_letter(application);
    compute_tentative();
}

std::uint8_t popup57::popup_id() { return popup_configurator; }

void popup57::compute_tentative()
{
    // Starting again from the description before this position keeps the effects of a previously
    // chosen option from piling up when the user tries several in turn.
    tentative_ = description_;
    next_ = apply_step(step_, answers_[position_], tentative_);
}

std::uint8_t popup57::selected_index() const
{
    // The stored answer is still the earlier one while an import is wanted, so the selection is
    // forced to the last option, the import entry.
    if (next_ == import_wanted) return static_cast<std::uint8_t>(option_count(step_) - 1);
    const std::uint8_t answer = normal_answer(step_, answers_[position_]);
    // The medium step stores a medium's identifier rather than its place in the list, so the place
    // is looked up; answer 0 is the first entry and needs no lookup.
    if (step_ == medium_step && answer != 0) return static_cast<std::uint8_t>(media_list_position(answer) - 1);
    return answer;
}

void popup57::fill(std::uint32_t item)
{
    tree_context& doc = *current_document;
    const item_id id = item_id::unpack(item);
    // An item with a non-zero cell or instance is turned into 255 to reach the default branch,
    // which blanks it.
    const std::uint8_t field = id.cell == 0 && id.instance == 0 ? id.field : 255;
    switch (field) {
    case common_field::title:
        doc.caption = title_;
        return;
    case configurator_field::question: {
        doc.caption = question_text(step_);
        const int count = option_count(step_);
        for (int o = 0; o < count; ++o) {
            // In the medium step option 0 has a fixed text, the last is the import entry and those
            // between are user media. With four options, 1 and 2 are user_medium(0) and
            // user_medium(1), and 3 is the import.
            if (step_ != medium_step || o == 0)
                doc.option_list.push_back(answer_text(step_, static_cast<std::uint8_t>(o)));
            else if (o + 1 == count)
                doc.option_list.push_back(import_entry_text());
            else
                doc.option_list.push_back(user_medium_name(*user_medium(o - 1)));
        }
        doc.chosen_index = selected_index();
        return;
    }
    case configurator_field::picture:
        if (next_ == import_wanted)
            lcd_clear(doc.lcd);
        else
            draw_installation_picture(doc.lcd, tentative_, nullptr);
        return;
    case configurator_field::back:
        doc.caption = device_text(text_back);
        if (position_ == 0) doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
        return;
    case configurator_field::next:
        doc.caption = device_text(next_ == step_complete ? text_complete : next_ == import_wanted ? text_add_on : text_next);
        return;
    default:
        // Nothing of the configurator stands here.
        doc.item_flags = 0;
        doc.caption.clear();
        return;
    }
}

std::uint8_t popup57::edit(std::uint32_t item)
{
    const item_id id = item_id::unpack(item);
    if (id.cell != 0 || id.instance != 0) return answer_nothing;
    switch (id.field) {
    case configurator_field::question: return choose(current_document->chosen_index);
    case configurator_field::back: return back();
    case configurator_field::next: return go_on();
    default: return answer_nothing;
    }
}

void popup57::store_answer(std::uint8_t answer)
{
    // The answer must be stored first, because compute_tentative reads it. Setting valid_ to this
    // position marks the later answers as stale, even if the same option was chosen again.
    answers_[position_] = answer;
    compute_tentative();
    valid_ = position_;
}

std::uint8_t popup57::choose(std::uint8_t index)
{
    const int count = option_count(step_);
    if (index >= count) return answer_nothing;
    if (step_ == medium_step) {
        if (index + 1 == count) {
            // The import entry: nothing is chosen until a medium has been imported.
            next_ = import_wanted;
            return answer_items_changed;
        }
        store_answer(index == 0 ? 0 : user_medium(index - 1)->identifier);
    } else {
        store_answer(index);
    }
    return answer_items_changed;
}

std::uint8_t popup57::back()
{
    if (position_ == 0) return answer_nothing;
    --position_;
    // A step's effect is not undone but replayed: going back from position 3 applies answers 0 and
    // 1 to the initial description, and compute_tentative then applies answer 2.
    description_ = initial_description;
    step_ = 0;
    for (std::uint8_t i = 0; i < position_; ++i) step_ = apply_step(step_, answers_[i], description_);
    compute_tentative();
    return answer_items_changed;
}

std::uint8_t popup57::go_on()
{
    if (next_ == step_complete) return popup_finished;
    if (next_ == import_wanted) {
        // The position stays where it is; the medium step is completed when take_imported_medium
        // stores the new letter.
        request_import(import_medium, nullptr, this);
        return answer_nothing;
    }
    // The walk is at most six answers deep, well inside the ten that are kept.
    if (position_ + 1 >= installation_answer_count) return answer_nothing;
    description_ = tentative_;
    const std::uint8_t old = position_++;
    // Leaving the position where validity ends resets the next answer to 0 and moves the mark
    // along. After a change at position 2, NEXT clears answer 3 and sets valid_ to 3, so going
    // back and forth up to there keeps what was chosen. Without a change valid_ stays at the
    // answer count, and the stored answers are walked untouched.
    if (old == valid_) {
        valid_ = position_;
        answers_[position_] = 0;
    }
    step_ = next_;
    compute_tentative();
    return answer_items_changed;
}

std::uint8_t popup57::take_imported_medium(std::uint8_t letter)
{
    // A medium letter is an answer to this step only; stored at another step it would be read as
    // an option index.
    if (step_ != medium_step) return answer_nothing;
    store_answer(letter);
    return answer_items_changed;
}
