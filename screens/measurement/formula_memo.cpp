#include "screens/measurement/formula_memo.h"

#include <QLabel>

#include "platform/text_codes.h"
#include "shell/binding/control_looks.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"

void show_formula_memo(sett& model, platform::memo& memo, QLabel* label)
{
    const platform::exit_events_pause filling;
    const item_query item = ask_item(model, names::item_id_of(memo.objectName().toStdString()));
    if (!item.hint.empty())
        platform::set_hint(&memo, platform::from_model_text(item.hint));
    const bool shown = item.flags & item_shown;
    memo.setVisible(shown);
    if (label)
        label->setVisible(shown);
    if (!shown) {
        draw_device_text(0, {}, label);
        return;
    }
    const bool enabled = (item.flags & item_enabled) && (item.flags & item_editable);
    memo.setEnabled(enabled);
    set_field_colour(&memo, enabled);
    if (label) {
        label->setEnabled(enabled);
        draw_device_text(0, {}, label);
        draw_device_text(1, item.caption, label);
    }
    memo.set_text(platform::from_model_text(model.get_edit_text()));
}

int send_formula(sett& model, platform::memo& memo)
{
    return model.set_item_text(names::item_id_of(memo.objectName().toStdString()),
                               platform::to_model_text(memo.text()), 0, 0);
}
