// Device-style pop-ups, questions and import requests that an action raises, and how the document keeps
// them: a stack of at most five pop-ups, one pending question and one pending import request, all owned.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Par_Chka;

constexpr int popup_stack_size = 5;

// A pop-up dialog of the device menu, shown by the screens as the modal dialog of its popup id.
class popup {
public:
    popup() = default;
    virtual ~popup() = default;
    popup(const popup&) = delete;
    popup& operator=(const popup&) = delete;

    std::uint32_t opening_item = 0;   // the item id of the action that opened it

    // The item id arrives without its section byte.
    virtual void fill(std::uint32_t item) = 0;
    virtual void help(std::uint32_t item) = 0;
    virtual std::uint8_t edit(std::uint32_t item) = 0;   // popup_finished: the pop-up has finished
    virtual std::uint8_t popup_id() = 0;                 // a popup_id of sett.h
};

// What a pop-up's edit answers when it has finished.
constexpr std::uint8_t popup_finished = 4;

// A question with a list of answers, pending until the next action. Its answers are the document's
// option list: the first is given here (display characters), the subclass appends the others.
class context {
public:
    explicit context(const char* first_answer);
    virtual ~context() = default;
    context(const context&) = delete;
    context& operator=(const context&) = delete;

    std::uint32_t item_id = 0;   // the item id of the action that raised it
    virtual std::uint8_t answer(std::uint8_t index) = 0;
};

enum import_kind : std::uint8_t { import_medium = 0, import_characteristic = 1 };

// A request for a medium or characteristic file to import, pending until the next action.
struct import_request {
    std::uint8_t kind = import_medium;
    Par_Chka* characteristic = nullptr;   // the requesting characteristic, if any
    class popup* configurator = nullptr;  // the requesting configurator pop-up, if any
};

// The open pop-ups, the top last. A pop-up opened while five are open is refused: it is kept aside and
// dropped when the action ends, so the action answers as if it had opened nothing.
class popup_stack {
public:
    popup_stack() = default;
    popup_stack(const popup_stack&) = delete;
    popup_stack& operator=(const popup_stack&) = delete;

    std::uint8_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    popup* operator[](int i) const { return i >= 0 && i < count_ ? open_[static_cast<std::size_t>(i)].get() : nullptr; }
    popup* top() const { return count_ > 0 ? open_[count_ - 1u].get() : nullptr; }

    void push(std::unique_ptr<popup> opened);
    // The top pop-up, off the stack.
    std::unique_ptr<popup> pop();
    // `finished`, off the stack wherever it stands; null when it is not open.
    std::unique_ptr<popup> remove(popup* finished);
    // Every open pop-up, bottom first, each destroyed after all are off the stack.
    void close_all();

    // An action begins: it has opened nothing yet.
    void begin_action() { first_opened_ = nullptr; }
    // The first pop-up that the running action opened, while it is still open.
    popup* opened() const;
    // Drops the pop-ups refused during the action.
    void drop_refused() { std::vector<std::unique_ptr<popup>>().swap(refused_); }

private:
    std::array<std::unique_ptr<popup>, popup_stack_size> open_{};
    std::uint8_t count_ = 0;
    std::vector<std::unique_ptr<popup>> refused_;
    popup* first_opened_ = nullptr;
};

// The pending question and the pending import request. Each replaces the one still pending; the question
// whose answer is running is kept alive until its answer has returned.
struct pending_requests {
    std::unique_ptr<context> question;
    std::unique_ptr<import_request> import;

    void raise(std::unique_ptr<context> asked);
    // Runs the answer of the pending question; a question raised by the answer replaces it.
    std::uint8_t run_answer(std::uint8_t index);

private:
    context* answering_ = nullptr;
    std::unique_ptr<context> answered_;   // replaced while its answer ran
};

// Hand a pop-up, a question or an import request made during an action to the current document, which
// owns it from then on; false (and dropped) without a current document.
bool take_popup(std::unique_ptr<popup> opened);
bool take_question(std::unique_ptr<context> asked);
void request_import(std::uint8_t kind, Par_Chka* characteristic = nullptr, popup* configurator = nullptr);

// Makes a pop-up or a question for the current document; the answer points at it while the document
// keeps it, and is null without a current document.
template <class T, class... Args>
T* open_popup(Args&&... args)
{
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* opened = made.get();
    return take_popup(std::move(made)) ? opened : nullptr;
}

template <class T, class... Args>
T* raise_question(Args&&... args)
{
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* asked = made.get();
    return take_question(std::move(made)) ? asked : nullptr;
}
