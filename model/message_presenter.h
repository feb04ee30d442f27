// The model's side of the device message box: one replaceable presenter for every message.
#pragma once

#include <string>

// Shows an already converted Windows text through the installed presenter.
bool present_message(const std::string& text, int kind);
