// The answer dispatcher: acts on the answer code that a document operation returned after the user
// used a control of an embedded frame. It refreshes that control, asks a pending question as a pop-up
// menu, asks for a file to import, or runs a pop-up dialog; each of these yields a new answer code,
// handled in turn, until a code remains that only the frame can act on.
#pragma once

class QLabel;
class QWidget;
class answer_window;

// The control that was used, in the slot of its kind; the other slots stay empty.
struct answer_slots {
    QWidget* edit = nullptr;
    QWidget* picture = nullptr;
    QWidget* button = nullptr;
    QLabel* link = nullptr;
    QWidget* grid = nullptr;
    QWidget* check = nullptr;
    QWidget* combo = nullptr;
    QWidget* memo = nullptr;
    QWidget* radioset = nullptr;
    QWidget* checkset = nullptr;

    // The control that was used (the group box of a set), or null when no slot is filled.
    QWidget* control() const;
};

// The code for the frame (an answer_code): 2, 3, 4, 6 or 7 as they come; 1 after 0 or 1 when a grid or
// memo was given (the frame refills it itself); 0 otherwise.
int elm_zdarzenie(answer_window& child, int code, const answer_slots& used);

// Refills the used edit box, picture, button and link label with the fillers of the frame or dialog
// that holds them.
void refill_shown_controls(const answer_slots& used);
// Refills the used check box, combo box, radio-button set and check-box set the same way.
void refill_choice_controls(const answer_slots& used);

// Asks the document's pending question as a pop-up menu owned by `menu_owner`, its items reporting to
// the child window; the index of the chosen answer, or -1 when the menu was dismissed.
int ask_question(answer_window& child, QWidget* menu_owner);

// Asks for a text file with the child window's import dialog and hands its bytes to the document:
// the document's answer code, or -1 when the dialog was cancelled or the file could not be read
// (after the error was shown).
int import_file(answer_window& child);
