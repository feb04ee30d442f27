#include "model/values/par_opis.h"

#include <algorithm>
#include <cstring>

#include "model/lcd/lcd.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/values/value_names.h"

namespace {

// The room of each kind of tag on the display, in pixels of its font.
int width_limit(tag_kind kind)
{
    switch (kind) {
    case tag_kind::value: return 127 - 16;
    case tag_kind::application: return 122;
    case tag_kind::device: return 136;
    }
    return 0;
}

std::string text_of(const char* bytes)
{
    return bytes ? std::string(bytes, strnlen(bytes, tag_length_limit)) : std::string();
}

}  // namespace

Par_Opis::Par_Opis(tag_kind kind)
    : Par_Poj(device_text(kind == tag_kind::device ? text_device_tag : text_tag)), kind_(kind)
{
}

void Par_Opis::reset()
{
    if (!pending_) pending_ = std::make_unique<std::array<char, tag_size>>();
    pending_->fill(0);
    if (kind_ == tag_kind::device) {
        const char* text = device_text(text_device_tag_default);
        std::copy_n(text, std::min(std::strlen(text), tag_length_limit), pending_->begin());
    }
}

std::uint8_t Par_Opis::transfer(image_cursor& cursor, transfer_mode mode)
{
    stored_ = cursor;
    if (pending_) {
        if (writes_image(mode)) std::memcpy(cursor, pending_->data(), tag_size);
        pending_.reset();
    }
    cursor += tag_size;
    return 0;
}

std::string Par_Opis::current() const
{
    if (pending_) return text_of(pending_->data());
    return text_of(reinterpret_cast<const char*>(stored_));
}

bool Par_Opis::report_line(std::string& buffer)
{
    buffer = *name() ? name() : "----";
    return true;
}

void Par_Opis::fill()
{
    tree_context& doc = *current_document;
    switch (kind_) {
    case tag_kind::value:
        if (current_walk.walked_value < process_value_count) {
            value_caption(current_walk.walked_value, value_style_letter, no_variant);
        }
        break;
    case tag_kind::application:
        if (current_walk.walked_application < application_count)
            doc.caption = std::string(1, application_letters[current_walk.walked_application]) + ".";
        break;
    case tag_kind::device: break;
    }
    doc.value_text = current();
}

std::uint8_t Par_Opis::apply()
{
    const tree_context& doc = *current_document;
    const std::string entered = doc.entered_text ? doc.entered_text : "";
    if (entered.size() > tag_length_limit) {
        device_message_box(device_text(text_tag_too_long), message_ok);
        return answer_nothing;
    }
    if (entered == current()) return answer_nothing;
    if (lcd_text_width_in_font(kind_ == tag_kind::device ? 0 : 1, entered) > width_limit(kind_)) {
        device_message_box(device_text(text_tag_too_wide), message_ok);
        return answer_nothing;
    }
    if (!pending_) pending_ = std::make_unique<std::array<char, tag_size>>();
    pending_->fill(0);
    std::copy(entered.begin(), entered.end(), pending_->begin());
    if (entered == text_of(reinterpret_cast<const char*>(stored_))) pending_.reset();
    return answer_value_changed;
}

void tag_text(const Par_Opis* tag, std::string& out)
{
    out = tag ? tag->current() : std::string();
    if (out.empty()) out = device_text(text_no_tag);
}
