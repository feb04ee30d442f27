// The picture of one screen group or pop-up dialog of a document, drawn by the real windows (offscreen
// in the review tool and the tests).
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "model/sett.h"
#include "shell/child/registries.h"

struct screen_choice {
    bool dialog = false;
    int number = 1;   // screen group 0 ... 11, or popup id 57 ... 63
};

// Goes to the screen with the document's own navigation (in the editor the group's "Go to" command,
// in the set-up wizard that many steps forward) and draws it; a dialog is drawn as its frame shows the
// document's current answers. A null image with `error` set when there is nothing to draw. `visit`, when
// given, sees the screen's frames in creation order (or the dialog) once the picture is drawn.
using screen_visitor = std::function<void(const std::vector<QWidget*>& frames)>;
QImage screen_picture(std::unique_ptr<sett> document, screen_choice choice, frame_registry& registry,
                      QString& error, const screen_visitor& visit = {});
