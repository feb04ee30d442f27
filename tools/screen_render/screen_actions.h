// What a user does on a screen or dialog before the review tool draws it: press a control, choose a
// list entry, type into a box, answer a question. The actions go to the real controls, whose handlers
// talk to the document as they do for the user, so every state a user can reach can be drawn.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class QWidget;

struct screen_action {
    enum class kind {
        press,             // a button, check box, radio button, link, grid cell, list item or picture point
        press_secondary,   // the same with the secondary mouse button
        choose,            // an entry of a drop-down list or radio group
        type,              // a text typed into an edit box or memo, which the user then leaves
        answer_menu,       // the entry of the question's menu that the action before asks
        answer_message,    // the answer to a message box that the action before shows
        answer_file,       // the file that the action before asks for
        go_to,             // screen group `number`, as the document's own navigation reaches it
    };
    kind what = kind::press;
    QString control;   // the component's name (press, choose, type)
    QString where;     // press: "C,R" a grid cell, "N" a list item, "X,Y" a point; empty: the control
    int number = 0;    // choose, answer_menu: the entry from 0; answer_message: the modal result; go_to: the group
    QString text;      // type: the text; answer_file: the file's path

    bool is_answer() const { return what >= kind::answer_menu && what <= kind::answer_file; }
};

// One action as the review tool takes it:
//   press:NAME[:WHERE]  press-right:NAME[:WHERE]  choose:NAME:N  type:NAME:TEXT (TEXT may hold ":")
//   answer:N  answer:yes|no|ok|cancel  file:PATH  goto:N
// Nothing, with `error` set, for anything else.
std::optional<screen_action> parse_screen_action(const QString& text, QString& error);

// Does a user's action (no answer) on the control it names, looked for among the components that
// `holders` own and what those own in turn: the control must be shown and enabled, as for a user. An
// empty text when done, else what stood in the way.
QString perform_screen_action(const screen_action& action, const std::vector<QWidget*>& holders);

// Queues an answer on the scripted services in force, for the next question, message box or file
// dialog; an empty text when done, else why not (no scripted services).
QString queue_screen_answer(const screen_action& answer);
