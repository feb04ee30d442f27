// One run of the action target: a start document, then the actions that the input's bytes choose, each
// followed through the dispatcher, with the promises checked after every call (fuzz_actions.cpp says
// which). The actions, the dispatcher and the checks are in session.cpp; the chains, which put together in
// one action what random actions seldom do, and the pop-ups they fill as a user who means it would, in
// chains.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "tests/model/chain_inputs.h"
#include "tests/model/relay_usage.h"
#include "tools/fuzz_actions/byte_reader.h"
#include "tools/fuzz_actions/undo_shadow.h"

class session {
public:
    explicit session(byte_reader& in) : in_(in) {}

    void run();
    // The device message box while the run serves it.
    bool message(const std::string& text, int kind);

    // K316_SHOW_ROAD=1 prints each run's actions, to see what a corpus reaches.
    static inline bool show_road = false;

private:
    sett& s() { return *doc_; }
    sett_qr7& d() { return static_cast<sett_qr7&>(*doc_); }

    // ---- promises ----
    void note(std::string what) { road_.push_back(std::move(what)); }
    [[noreturn]] void broken(const std::string& promise);
    void require(bool promise, const char* what);
    void require_none(const std::string& faults);
    byte_list bytes();
    // A call that may change the settings: afterwards, when no pop-up is open, the change is one undo
    // step and the relays count what uses them.
    template <class Call>
    int call(Call&& run)
    {
        const int answer = run();
        if (d().popups.empty()) {
            require_none(shadow_.after_call(d(), bytes()));
            require_none(relay_usage_faults(d()));
        }
        return answer;
    }
    // A call that must be refused: it answers 0, shows no message, opens nothing and changes nothing (it
    // may end a question or import left pending, as every action does).
    template <class Call>
    void refused(const std::string& what, Call&& run)
    {
        note(what);
        const int messages = messages_;
        const byte_list before = bytes();
        const std::uint8_t popups = d().popups.count();
        const bool question = d().question != nullptr, import = d().import != nullptr;
        const int answer = call(std::forward<Call>(run));
        if (answer != answer_nothing || messages_ != messages || bytes() != before || d().popups.count() != popups ||
            (d().question && !question) || (d().import && !import))
            broken(what + ": does nothing, but answered " + std::to_string(answer));
    }
    void check_document();
    void undo_everything();

    // ---- what a control asks ----
    std::uint8_t flags_of(std::uint32_t id);
    static bool usable(std::uint8_t flags) { return (flags & (item_shown | item_enabled)) == (item_shown | item_enabled); }
    int options_of_current();
    // The number of options of a shown and enabled list (0 otherwise).
    int options_of(std::uint32_t id) { return usable(flags_of(id)) ? options_of_current() : 0; }
    int cells_of(std::uint32_t id);
    static std::string hex(std::uint32_t id);

    // ---- actions ----
    void action();
    void screen_item();
    std::uint32_t in_cell(std::uint32_t id);
    void act(std::uint32_t id);
    int follow(int answer, const byte_list& before, int serial = 0);
    int use_popup(int id, const byte_list& before);
    void act_in_popup(std::uint32_t field);
    void any_item();
    void greyed_item();
    void refused_action(std::uint32_t id, const std::string& what);
    void out_of_turn();
    void command();
    void undo_or_redo();
    void move();
    void move_to_value();
    void go_to_group(int group);
    byte_list go_to_application();
    void relay_choice();
    void media();
    void save();
    void open_popup();
    static std::uint8_t confirm_field(int popup);
    static bool is_dispatched(int answer);

    // ---- chains ----
    // The action bytes from 256 - chain_count on start a chain.
    static constexpr int chain_count = 13;
    void chain(int k);
    bool leave_wizard();
    // A call on a shown and enabled item, followed through the dispatcher; false when the item does not
    // take it.
    bool press(std::uint32_t id);
    bool click(std::uint32_t id, bool secondary);
    bool choose(std::uint32_t id, int index);
    void picture_click(std::uint32_t id, bool secondary, std::uint8_t y);
    void user_chain();
    void main_screen_row_chain();
    void medium_in_use_chain();
    void characteristic_in_use_chain();
    void remove_last_record(std::uint8_t list);
    void relay_in_use_chain();
    void relay_mode_change();
    void value_removal_chain();
    void formula_chain();
    std::uint32_t added_value();
    void password_chain();
    void text_messages_chain();
    void input_chain();
    void totaliser_chain();
    void configurator_chain();
    void flow_element_chain();
    std::uint8_t configure();
    bool go_to_value_with(std::uint8_t section);
    bool type(std::uint32_t id, const std::string& text);
    int option_index(std::uint32_t id, const std::string& text);
    void guide_popup(int id);
    void guide_configurator();
    void guide_formula();
    void popup_text(std::uint32_t field, const std::string& text);
    void popup_press(std::uint32_t field);
    void popup_choose(std::uint32_t field, int index);

    byte_reader& in_;
    std::unique_ptr<sett> doc_;
    undo_shadow shadow_;
    std::vector<std::string> road_;
    bool asking_ = false;          // only asking, as a refresh does
    bool medium_kept_ = false;     // a medium was imported inside the open pop-ups
    bool guided_ = false;          // a chain fills the pop-ups it opens
    configurator_wish wish_;       // what a chain wants of the configurator it opens
    int messages_ = 0;
    int last_popup_answer_ = 0;
    int language_ = 0;
    byte_list checked_bytes_;      // the bytes last read back, and their report
    std::string file_report_;
};
