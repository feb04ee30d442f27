#include "screens/functions/tfr_sekcja_50.h"

#include "model/sett_fields_functions.h"
#include "screens/generated_rows.h"

namespace {

using K = platform::component_kind;

constexpr int frame_width = 926, frame_height = 365;
constexpr int relays = 4;
constexpr int column_step = 230;   // relay I stands 230 x (I - 1) to the right of relay 1
// The captions ("Poids d'impulsion") and every option ("Nicht selbsthaltend") of every language fit their
// places: the captions start nearer the box's edge and the lists start further left and are wider than
// designed, up to the box's inner edge.
constexpr int caption_left = 12, list_left = 99, list_width = 122;
constexpr item_id intro_memo{Tfr_sekcja_50::section_number, 0, 0, common_field::intro};

// The four lists of a relay, top to bottom, with their caption labels' design texts.
struct relay_list {
    std::uint8_t field;
    int top;
    const char* design_caption;
};
constexpr relay_list relay_lists[] = {
    {relay_field::mode, 24, "Tryb pracy___"},
    {relay_field::active_state, 56, "Stan aktywny___"},
    {relay_field::totaliser, 88, "Wybór sumat___"},
    {relay_field::pulse_weight, 112, "Waga impulsu___"},
};

constexpr item_id relay_item(int relay, std::uint8_t field)
{
    return {Tfr_sekcja_50::section_number, 0, static_cast<std::uint8_t>(relay), field};
}

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::memo, control_name('a', intro_memo), "", 0, 322, frame_width, 43, -1, "",
              "readonly;border=0;background=clBtnFace;scroll=vertical");
        int tab = 0;
        for (int relay = 1; relay <= relays; ++relay) {
            const int d = column_step * (relay - 1);
            const std::string n = std::to_string(relay);
            r.add(K::shape, "Shape" + n, "", 5 + d, 5, 225, 148, -1, "", "pen=clGray/5;brush=clear");
            r.add(K::label, "Label" + n, "", 5 + d, 0, 0, 0, -1, " WYJŚCIE PK" + n + " ", "bold;color=clGray");
            for (const relay_list& list : relay_lists) {
                const item_id id = relay_item(relay, list.field);
                r.add(K::label, companion_name('d', 'l', id), "", caption_left + d, list.top + 3, 0, 0, -1,
                      list.design_caption, "");
                r.add(K::combo_box, control_name('d', id), "", list_left + d, list.top, list_width, 21, tab++, "", "");
            }
        }
        return r;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_50::Tfr_sekcja_50(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {.fits_window = true})
{
    resize(frame_width, frame_height);
}

void Tfr_sekcja_50::refresh_frame()
{
    fill_control(control_name('a', intro_memo).c_str());
    for (const relay_list& list : relay_lists)
        for (int relay = 1; relay <= relays; ++relay)
            fill_control(control_name('d', relay_item(relay, list.field)).c_str());
}
