// Device-style pop-ups, questions and import requests that a document holds while an action runs.
// Each registers itself in the current document when it is made; the document owns it from then on.
#pragma once

#include <cstdint>

class Par_Chka;

constexpr int popup_stack_size = 5;

// A pop-up dialog of the device menu; the document keeps them on a stack of at most five. Made with new
// during an action, it goes on the top of the stack; when the stack is full it is refused and deleted at
// the end of the action, so the action answers as if it had opened nothing.
class popup {
public:
    popup();
    virtual ~popup() = default;
    popup(const popup&) = delete;
    popup& operator=(const popup&) = delete;

    std::uint32_t opening_item = 0;   // the item id of the action that opened it
    virtual void fill(std::uint32_t item) = 0;
    virtual void help(std::uint32_t item) = 0;
    virtual std::uint8_t edit(std::uint32_t item) = 0;   // 4: the pop-up has finished
    virtual std::uint8_t popup_id() = 0;                 // 57 to 63
};

// A question with a list of answers, pending until the next action. Made with new during an action, it
// replaces any question still pending; its answers are the document's option list, the first of them
// given here (display characters), the others appended by the subclass.
class context {
public:
    explicit context(const char* first_answer);
    virtual ~context() = default;
    context(const context&) = delete;
    context& operator=(const context&) = delete;

    std::uint32_t item_id = 0;   // the item id of the action that raised it
    virtual std::uint8_t answer(std::uint8_t index) = 0;
};

// A request for a medium (kind 0) or characteristic (kind 1) file to import. Made with new during an
// action, it replaces any request still pending.
struct import_request {
    explicit import_request(std::uint8_t request_kind = 0, Par_Chka* requester = nullptr,
                            popup* requesting_popup = nullptr);

    std::uint8_t kind = 0;
    Par_Chka* characteristic = nullptr;   // the requesting characteristic, if any
    popup* configurator = nullptr;        // the requesting configurator pop-up, if any
};
