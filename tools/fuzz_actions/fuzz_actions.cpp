// Fuzz target of sequences of actions through sett, as the screens and their dispatcher send them, on new
// metric and imperial settings, on the typical settings files, and on typical files damaged by the input
// whose checksums were made right again (start_documents.h; those refused are counted, and the count is
// printed when the run ends). The input's first bytes choose the document and the language; the rest is
// read as a series of actions (at most 24):
//   - an action on an item that the screen shows and enables: an option by index (now and then past the
//     list's end), a text from a table of valid and hostile texts, a press, a click or a picture click;
//   - the same on an item of any id at all, and on a field of the screen or of an open pop-up that is
//     shown but disabled or hidden, which must answer 0, show nothing and change nothing unless it is
//     shown and enabled;
//   - calls out of turn, which must do the same: an answer with no question pending, closing a pop-up
//     when none is open, an import that nobody asked for;
//   - wizard and toolbar commands, "Go to", undo and redo, and moves to a system or value;
//   - relay choices through every selector that owns one (thresholds, inputs' reactions, the steam state
//     group) and the relays' own modes;
//   - the media screen's imports (a batch of files made to order, to reach the limits of the block) and
//     the removal of its records;
//   - the buttons that open pop-ups; Save, and Save with the file read back as a new document;
//   - chains that put together in one action what random actions seldom do: a user made and its name clicked
//     (the user's question, the name-and-password pop-up), a value placed in a main screen's row and the row
//     clicked with the secondary button, a medium imported and the configurator walked with it (or importing
//     it itself) before a medium is removed, an input's characteristic read from a file before a
//     characteristic is removed, a threshold given a relay and a level before a relay's mode is changed, a
//     new value made before an added value is removed; the administrator's and the website's passwords; the
//     RS-485 port given to the modem before the PIN, the mobile numbers and the report are set; a digital
//     input given a flow (of an application just configured with a flowmeter) before its pulses and frequency
//     points are set; a totaliser's place taken, then given back or its totaliser archived; the configurator
//     walked from steam or a gas before a gas's density is typed; a flow element's type before its design
//     state and diameters; an added value made computed before its formula is built in the formula pop-up
//     (see chains.cpp). The pop-ups a chain opens are filled as a user who means it would (a name, a password
//     twice, a symbol, the configurator's answers, a formula from the keys), then used as any.
// Questions are answered with any index or left unanswered, the message box says Yes or No, a requested
// file is a made-to-order or raw medium or characteristic file or none, and a pop-up gets field edits
// until it is confirmed or cancelled.
//
// Besides the sanitizers' findings the target stops on a broken promise, after every call: an answer code
// that no call gives, a message shown while the screens only ask, a pop-up left open, a cancelled pop-up
// that leaves other bytes than before it opened, a change without an undo step (or an undo step without a
// change), undo or redo that does not bring back the bytes of the step it reaches, a modified mark that
// does not say whether the document stands where it was saved, relay usage counters unlike a recount, a
// usage mask that is no mask, and a saved file that does not read back to the same bytes and the same
// report as the live document's. At the end every step is undone (back to the start's bytes, when the
// ring still holds them) and redone.
//
// Built by ./test.sh in its clang build (build/test); run, here for five minutes:
//
//   build/test/tools/fuzz_actions/fuzz_actions -max_total_time=300 -max_len=512 -timeout=30 \
//       -dict=tools/fuzz_actions/actions.dict build/fuzz/actions_corpus tools/fuzz_actions/seeds
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/sett.h"
#include "tools/fuzz_actions/byte_reader.h"
#include "tools/fuzz_actions/session.h"
#include "tools/fuzz_actions/start_documents.h"

namespace {

session* serving = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!load_start_documents()) std::abort();
    session::show_road = std::getenv("K316_SHOW_ROAD") != nullptr;
    set_message_presenter([](const std::string& text, int kind) { return serving->message(text, kind); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    byte_reader in(std::span(data, size));
    session run(in);
    serving = &run;
    run.run();
    serving = nullptr;
    return 0;
}
