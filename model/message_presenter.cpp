/*
 * Routes each model message through one shared, replaceable presenter, which by default prints to
 * stderr and answers true only for message_ok.
 */
#include "model/message_presenter.h"

#include <cstdio>

#include "model/sett.h"

namespace {

bool default_presenter(const std::string& text, int kind)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    return kind == message_ok;
}

message_presenter& installed()
{
    static message_presenter presenter = default_presenter;
    return presenter;
}

}  // namespace

void set_message_presenter(message_presenter presenter)
{
    // An empty presenter restores the default, so present_message has a target to call.
    installed() = presenter ? std::move(presenter) : message_presenter(default_presenter);
}

bool present_message(const std::string& text, int kind)
{
    return installed()(text, kind);
}
