// What the answer dispatcher needs of the document window whose frame or dialog answered: its document,
// its toolbar state, its pop-up dialogs and its import dialog.
// The document window implements it; frames see it as part of screen_window.
#pragma once

#include "model/sett.h"

class QWidget;
namespace platform {
class file_dialog;
}

class answer_window {
public:
    // The window itself: the owner of its frames, dialogs and question menus.
    virtual QWidget& widget() = 0;
    // The document, owned by the window.
    virtual sett& document() = 0;
    // The document's current navigation state on the main window's toolbars.
    virtual void show_navigation_state() = 0;
    // Runs the modal pop-up dialog `popup_id`: the answer code the closed dialog passes on, or
    // answer_nothing when it was cancelled, left no code, or no dialog shows the pop-up.
    virtual int show_popup(int popup_id) = 0;
    // The dialog that asks for a text file to import.
    virtual platform::file_dialog& import_dialog() = 0;

protected:
    ~answer_window() = default;
};
