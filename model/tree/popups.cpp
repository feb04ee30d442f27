#include "model/tree/popups.h"

#include <algorithm>

#include "model/tree/context.h"

context::context(const char* first_answer)
{
    if (current_document) current_document->option_list.assign(1, first_answer ? first_answer : "");
}

void popup_stack::push(std::unique_ptr<popup> opened)
{
    if (!opened) return;
    if (count_ >= popup_stack_size) {
        refused_.push_back(std::move(opened));
        return;
    }
    if (!first_opened_) first_opened_ = opened.get();
    open_[count_++] = std::move(opened);
}

std::unique_ptr<popup> popup_stack::pop()
{
    if (count_ == 0) return nullptr;
    --count_;
    std::unique_ptr<popup> closed = std::move(open_[count_]);
    if (first_opened_ == closed.get()) first_opened_ = nullptr;
    return closed;
}

std::unique_ptr<popup> popup_stack::remove(popup* finished)
{
    const auto end = open_.begin() + count_;
    const auto at = std::find_if(open_.begin(), end, [finished](const auto& p) { return p.get() == finished; });
    if (at == end) return nullptr;
    std::unique_ptr<popup> removed = std::move(*at);
    std::move(at + 1, end, at);
    --count_;
    if (first_opened_ == finished) first_opened_ = nullptr;
    return removed;
}

void popup_stack::close_all()
{
    std::array<std::unique_ptr<popup>, popup_stack_size> closing = std::move(open_);
    const std::uint8_t closing_count = count_;
    count_ = 0;
    first_opened_ = nullptr;
    for (std::uint8_t i = 0; i < closing_count; ++i) closing[i].reset();
    drop_refused();
}

popup* popup_stack::opened() const
{
    if (!first_opened_) return nullptr;
    const auto end = open_.begin() + count_;
    const bool open = std::any_of(open_.begin(), end, [this](const auto& p) { return p.get() == first_opened_; });
    return open ? first_opened_ : nullptr;
}

void pending_requests::raise(std::unique_ptr<context> asked)
{
    // The question whose answer is running goes on living until the answer has returned.
    if (question && question.get() == answering_) answered_ = std::move(question);
    question = std::move(asked);
}

std::uint8_t pending_requests::run_answer(std::uint8_t index)
{
    answering_ = question.get();
    const std::uint8_t result = answering_->answer(index);
    answering_ = nullptr;
    answered_.reset();
    return result;
}

bool take_popup(std::unique_ptr<popup> opened)
{
    if (!current_document) return false;
    current_document->popups.push(std::move(opened));
    return true;
}

bool take_question(std::unique_ptr<context> asked)
{
    if (!current_document) return false;
    current_document->raise(std::move(asked));
    return true;
}

void request_import(std::uint8_t kind, Par_Chka* characteristic, popup* configurator)
{
    if (current_document)
        current_document->import = std::make_unique<import_request>(import_request{kind, characteristic, configurator});
}
