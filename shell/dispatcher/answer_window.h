// What the answer dispatcher needs of the document window whose frame or dialog answered: its document,
// its toolbar state, its pop-up dialogs, the choice made in its question menu and its import dialog.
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
    // Runs the modal pop-up dialog `popup_id`; afterwards popup_code holds its answer code.
    virtual void show_popup(int popup_id) = 0;
    // The answer pop-up menu's click: the index of the chosen item (-1: none).
    void popup_menu_click(int index) { menu_choice = index; }

    int popup_code = answer_nothing;   // the answer code a closed pop-up dialog passes on
    int menu_choice = -1;
    platform::file_dialog* OpenDialog1 = nullptr;   // the import dialog

protected:
    ~answer_window() = default;
};
