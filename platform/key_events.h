// Keys as the controls' key-press handlers take them (for the controls' own files).
#pragma once

#include <QKeyEvent>

#include "platform/events.h"

namespace platform {

// The key as the class library's key-press character: text keys their first character, Enter, Escape
// and Backspace their control characters; 0 for keys that type nothing.
inline int key_character(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return key_enter;
    case Qt::Key_Escape: return key_escape;
    case Qt::Key_Backspace: return key_backspace;
    default: break;
    }
    const QString text = event.text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// Offers a key to a key-press handler; true when the handler swallowed it (set it to 0).
template <class T>
bool key_swallowed(const key_handler<T>& handler, T& sender, QKeyEvent& event)
{
    int key = key_character(event);
    if (key == 0 || !handler) return false;
    fire(handler, sender, key);
    if (key != 0) return false;
    event.accept();
    return true;
}

}  // namespace platform
