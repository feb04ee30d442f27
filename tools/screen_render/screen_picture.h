// The picture of one screen group or pop-up dialog of a document, drawn by the real windows (offscreen
// in the review tool and the tests), after the actions a user takes there.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "model/sett.h"
#include "shell/child/registries.h"
#include "tools/screen_render/screen_actions.h"

struct screen_choice {
    bool dialog = false;
    int number = 1;   // screen group 0 ... 11, or popup id 57 ... 63
    // What the user does there, in order, before the picture; an answer answers what the action before
    // it asks (its question, message box or file dialog), taken from the scripted services in force.
    std::vector<screen_action> actions = {};
};

// Goes to the screen with the document's own navigation (in the editor the group's "Go to" command,
// in the set-up wizard that many steps forward), or opens the dialog as the document window opens a
// pop-up, takes the actions on it and draws what the window then shows on top: the dialog that is open
// (an action may open one; a dialog shows itself as it does for the user, filled when shown), else the
// screen, once its deferred reactions have run. Dialogs still open are closed afterwards with their
// close box. A null image with `error` set when there is nothing to draw or an action cannot be taken.
// `visit`, when given, sees what the picture shows, while it is there: the screen's frames in creation
// order, or the dialog.
using screen_visitor = std::function<void(const std::vector<QWidget*>& frames)>;
QImage screen_picture(std::unique_ptr<sett> document, const screen_choice& choice, frame_registry& registry,
                      QString& error, const screen_visitor& visit = {});
