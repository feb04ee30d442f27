// The about form: at start the language chooser with a button per language, later the about box of
// the Help menu. It is the only place that sets the language number, both for the interface texts and
// for the device texts, and it keeps it in the configuration file.
#pragma once

#include "platform/forms.h"
#include "platform/layout.h"

#include <span>
#include <string>

class TfrMain;
namespace platform {
class tool_button;
}

class TFoprog : public platform::form {
    Q_OBJECT
public:
    enum mode {
        start_form,                   // with the language buttons; applies the stored language
        about_box,                    // without them; applies the stored language again
        about_box_keeping_language,   // without them; a document is open, the language stays as it is
    };

    // Shows the product name and version of `owner`.
    TFoprog(TfrMain& owner, mode how);

    // Applies the language of a language button: interface and device texts, configuration file, memo.
    void zmien_jezyk(platform::tool_button& button);

    const std::string* about_text = nullptr;   // UI text 0 of the language in force

private:
    void show_about_text();

    const TfrMain& main_;
};

// The about form's components.
std::span<const platform::layout_row> about_form_layout();
