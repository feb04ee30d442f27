/*
 * Each constructor registers its object with the current document, or nowhere when none is set.
 */
#include "model/document/popups.h"

#include "model/document/current_document.h"
#include "model/document/sett_qr7.h"

popup::popup()
{
    // The derived part is not built yet, so registering must not call the pure virtual methods.
    if (current_document) current_document->push_popup(this);
}

context::context(const char* first_answer)
{
    if (!current_document) return;
    current_document->raise_question(this);
    // Drops earlier options; null becomes one empty answer.
    current_document->option_list.assign(1, first_answer ? first_answer : "");
}

import_request::import_request(std::uint8_t request_kind, Par_Chka* requester, popup* requesting_popup)
    : kind(request_kind), characteristic(requester), configurator(requesting_popup)
{
    if (current_document) current_document->request_import(this);
}
