/*
 * Builds a modal dialog from one static table of rows and fills it with the model's texts at every
 * refresh. Control names carry the link to the model: they are composed from item ids,
 * refresh_frame finds the controls by them, and names::item_id_of turns a name back into the id. A
 * click sends the index of the chosen option to the model, and the code it returns goes through
 * dispatch_answer. The radio group has its own filler, which recomputes line breaks, height and
 * columns from the options it receives.
 */
#include "screens/functions/tfr_sekcja_57.h"

#include <QFont>
#include <QFontMetrics>
#include <QStyle>

#include "model/sett_fields_dialogs.h"
#include "platform/components.h"
#include "platform/text_codes.h"
#include "screens/generated_rows.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"
#include "shell/frames/deferred_reaction.h"

namespace {

using K = platform::component_kind;

namespace f = configurator_field;

constexpr item_id item(std::uint8_t field)
{
    return {Tfr_sekcja_57::section_number, 0, 0, field};
}

const std::string picture = control_name('f', item(f::picture));
const std::string question = control_name('d', item(f::question));
const std::string back = control_name('g', item(f::back));
const std::string next = control_name('g', item(f::next));

const generated_rows& rows_57()
{
    // Built on the first call and shared by every later dialog; the captions and the nine items
    // here are replaced when the frame is refreshed.
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::lcd_picture, picture, 248, 8, 320, 160, -1);
        r.add(K::radio_group, question, 8, 174, 560, 252, 0, "Jak mierzony jest przepływ pary?",
              "items=1|2|3|4|5|6|7|8|9");
        r.add(K::button, next, 437, 437, 105, 25, 1, "DALEJ");
        r.add(K::button, back, 296, 437, 105, 25, 2, "WSTECZ");
        return r;
    }();
    return rows;
}

constexpr int client_width = 576;
constexpr int client_height = 474;
constexpr int font_pixels = 11;
constexpr int item_height = 28;     // of each option while they stand in one column
constexpr int many_options = 10;    // from here on two columns in the designed height
constexpr int designed_height = 252;

// An option wider than its place in the group is broken into lines at its blanks: the device's texts
// are written for its narrow display, and joined into one line they may run past the dialog.
QString wrapped(const QString& option, const QFontMetrics& metrics, int width)
{
    QString text, line;
    for (const QString& word : option.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The empty-line test keeps a first word that is too wide from producing a blank line;
        // such a word stays whole on a line of its own.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            text += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return text + line;
}

}  // namespace

// question_ can be looked up here because the base class, which takes the rows, is constructed
// first. refresh_frame dereferences it without a test, so its row must stay in rows_57.
Tfr_sekcja_57::Tfr_sekcja_57(screen_window& child, sett& model)
    : dialog_frame(child, model, section_number, {rows_57()}), question_(component<platform::radio_group>(question))
{
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(font_pixels);
    setFont(tahoma);
    set_client_size(client_width, client_height);
    setWindowTitle(QStringLiteral("UKŁAD POMIAROWY A"));
}

void Tfr_sekcja_57::refresh_frame()
{
    std::uint8_t flags = 0;
    setWindowTitle(platform::from_model_text(model.query_item(item(common_field::title), flags)));
    show_param_image(component(picture));
    show_param_button(component(back));
    show_param_button(component(next));
    show_param_radiogroup(*question_);
}

void Tfr_sekcja_57::show_param_radiogroup(platform::radio_group& group)
{
    const item_query item = ask_item(model, names::item_id_of(group.objectName().toStdString()));
    if (!item.hint.empty())
        platform::set_hint(&group, platform::from_model_text(item.hint));
    group.setTitle(platform::from_model_text(item.caption));
    // Starts at 255 so that a value left untouched fails the range test below and no option is
    // marked.
    std::uint8_t selected = 255;
    const string_list options = model.get_option_list(selected);

    // Taken off while items and index change, so that filling the group cannot reach dd_Click and
    // send the model a choice nobody made.
    group.on_click = nullptr;
    const int count = static_cast<int>(options.size());
    const int columns = count < many_options ? 1 : 2;
    const int indicator = group.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          group.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    // At the designed width of 560 this is 544 for one column or 272 for each of two, less the
    // indicator, its spacing and 4 pixels.
    const int text_width = (group.width() - 16) / columns - indicator - 4;
    QStringList items;
    for (const std::string& option : options)
        items << wrapped(platform::from_model_text(option), group.fontMetrics(), text_width);
    // Three options give 84 pixels and nine give 252, which equals the designed height kept from
    // ten options on.
    group.resize(group.width(), count < many_options ? item_height * count : designed_height);
    group.set_items(items);
    group.set_columns(columns);
    group.set_item_index(selected < count ? selected : -1);
    group.on_click = [this](platform::radio_group& sender) { dd_Click(sender); };
}

void Tfr_sekcja_57::dd_Click(platform::radio_group& group)
{
    // Declared first, so it is destroyed only after dispatch_answer has returned.
    handler_scope scope;
    const int code = model.choose_option(names::item_id_of(group.objectName().toStdString()),
                                         static_cast<std::uint8_t>(group.item_index()));
    dispatch_answer(code, {.radioset = &group});
}

void Tfr_sekcja_57::fill_radio_set(QWidget& group)
{
    if (&group == question_)
        show_param_radiogroup(*question_);
    else
        dialog_frame::fill_radio_set(group);
}
