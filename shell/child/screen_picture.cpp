#include "shell/child/screen_picture.h"

#include <QPixmap>

#include "platform/application.h"
#include "shell/child/tfr_child.h"
#include "shell/frames/dialog_frame.h"

QImage screen_picture(std::unique_ptr<sett> document, screen_choice choice, frame_registry& registry, QString& error,
                      const screen_visitor& visit)
{
    no_main_window host;
    TfrChild child(host, std::move(document), registry);
    std::uint8_t mode = toolbar_wizard;
    child.document().get_navigation_state(mode);
    if (choice.dialog) {
        std::unique_ptr<dialog_frame> frame(registry.make_dialog(choice.number, child, child.document()));
        if (!frame) {
            error = QString("dialog %1 has no frame").arg(choice.number);
            return {};
        }
        QImage picture = frame->grab().toImage();
        if (visit)
            visit({frame.get()});
        return picture;
    }
    if (mode == toolbar_editor) {
        // Group 0 is the wizard's first step only; there is no "Go to" command for it in the editor.
        if (choice.number < 1) {
            error = QString("group %1 has no \"Go to\" command in the editor").arg(choice.number);
            return {};
        }
        if (child.document().run_command(go_to_group_command(choice.number)) == answer_structure)
            child.rebuild_screen();
    } else {
        for (int step = 0; step < choice.number; ++step)
            if (child.document().run_command(command_wizard_next) == answer_structure)
                child.rebuild_screen();
    }
    platform::process_messages();
    QImage picture = child.client()->grab().toImage();
    if (visit)
        visit(std::vector<QWidget*>(child.frames.begin(), child.frames.end()));
    return picture;
}
