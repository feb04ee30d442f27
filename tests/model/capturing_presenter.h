// The device message box of a test: it installs itself as the model's presenter, keeps every text and
// kind it is shown, answers as the test tells it, and puts the default presenter back when it goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/sett.h"

struct capturing_presenter {
    std::vector<std::string> texts;
    std::vector<int> kinds;
    bool answer = true;                     // OK, or Yes to a question
    std::function<void()> during_message;   // what the user does while the box is open

    capturing_presenter()
    {
        set_message_presenter([this](const std::string& text, int kind) {
            texts.push_back(text);
            kinds.push_back(kind);
            if (during_message) during_message();
            return answer;
        });
    }
    ~capturing_presenter() { set_message_presenter(nullptr); }
    capturing_presenter(const capturing_presenter&) = delete;
    capturing_presenter& operator=(const capturing_presenter&) = delete;
};
