// Device-style pop-ups, questions and import requests that a document holds while an action runs.
#pragma once

#include <cstdint>

class Par_Chka;

// A pop-up dialog of the device menu; the document keeps them on a stack of at most five.
class popup {
public:
    std::uint32_t opening_item = 0;   // the item id of the action that opened it
    virtual void fill(std::uint32_t item) = 0;
    virtual void help(std::uint32_t item) = 0;
    virtual std::uint8_t edit(std::uint32_t item) = 0;   // 4: the pop-up has finished
    virtual std::uint8_t popup_id() = 0;                 // 57 to 63
    virtual ~popup() = default;
};

// A question with a list of answers, pending until the next action.
class context {
public:
    std::uint32_t item_id = 0;   // the item id of the action that raised it
    virtual std::uint8_t answer(std::uint8_t index) = 0;
    virtual ~context() = default;
};

// A request for a medium (kind 0) or characteristic (kind 1) file to import.
struct import_request {
    std::uint8_t kind = 0;
    Par_Chka* characteristic = nullptr;   // the requesting characteristic, if any
    popup* configurator = nullptr;        // the requesting configurator pop-up, if any
};

constexpr int popup_stack_size = 5;
