/*
 * Shows the records of a scanned register file in a drop-down list and hands the chosen one back
 * through references given by the caller. The constructor builds the controls from the layout
 * table, fills the list, selects the first record and then sets the texts of the current language.
 * Each selection goes through choose, which writes offset, size and label at once, before any
 * button is pressed. The caller therefore has to tell Open from Cancel by the dialog's result, not
 * by whether its variables changed.
 */
#include "app/register_picker.h"

#include "platform/components.h"
#include "platform/controls.h"
#include "shell/texts/ui_texts.h"

namespace {

using k = platform::component_kind;

// The captions are placeholders that the constructor replaces; Open gives modal result 1 and
// Cancel 2.
const platform::layout_row rows[] = {
    // kind         name         parent left top w    h   tab caption                            props
    {k::label,      "Lopis1",    "",    16,  16, 0,   0,  -1, "Select a setting from the list:", ""},
    {k::combo_box,  "ComboBox1", "",    16,  48, 338, 0,  0,  "",                                "font-size=19;dropdown-count=9"},
    {k::button,     "Botworz",   "",    16,  96, 166, 25, 1,  "Open settings",                   "modal-result=1;default"},
    {k::button,     "Banuluj",   "",    188, 96, 166, 25, 2,  "Cancel",                          "modal-result=2"},
};

QString qtext(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}

std::span<const platform::layout_row> register_picker_layout() { return rows; }

// The scan and the three output variables are held by reference and must outlive the form. The
// third output is called length here because a parameter named size would hide QWidget::size(),
// which the body calls.
TFopen_rej::TFopen_rej(QWidget* owner, const register_scan& scan, std::uint64_t& offset, std::uint32_t& length,
                       std::string& label)
    : platform::form(owner), scan_(scan), offset_(offset), size_(length), label_(label)
{
    // This replaces the whole set of window flags, leaving a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    centre_on_screen = true;
    set_client_size(376, 141);
    // Fixes the size just set, so this must follow set_client_size.
    setFixedSize(size());
    // The controls must exist before the lookups by name below.
    platform::build_layout(this, register_picker_layout());
    auto* list = platform::find_component_as<platform::combo_box>(this, "ComboBox1");
    QStringList labels;
    // Labels are added in record order, so an index in the list is also an index into
    // scan.records.
    for (const register_record& r : scan.records) labels << QString::fromStdString(r.label);
    list->set_items(labels);
    list->on_change = [this](platform::combo_box& sender) { ComboBox1Change(sender); };
    // Fills the caller's variables even if the user never touches the list.
    choose(0);

    // Entries 8 to 11 of the block, counted from 0: window title, list label, Open and Cancel.
    const std::string* texts = ui_text_block(current_language()) + 8;
    setWindowTitle(qtext(texts[0]));
    platform::find_component_as<platform::label>(this, "Lopis1")->set_caption(qtext(texts[1]));
    platform::find_component_as<platform::button>(this, "Botworz")->setText(qtext(texts[2]));
    platform::find_component_as<platform::button>(this, "Banuluj")->setText(qtext(texts[3]));
}

void TFopen_rej::ComboBox1Change(platform::combo_box& sender) { choose(sender.item_index()); }

void TFopen_rej::choose(int index)
{
    // An index outside the records, such as a negative one or 0 on an empty scan, leaves the
    // selection and the caller's values as they were.
    if (index < 0 || index >= static_cast<int>(scan_.records.size())) return;
    // Needed for the constructor's choose(0), where no selection has been made in the list yet.
    platform::find_component_as<platform::combo_box>(this, "ComboBox1")->set_item_index(index);
    const register_record& record = scan_.records[static_cast<std::size_t>(index)];
    offset_ = record.offset;
    size_ = record.size;
    label_ = record.label;
}
