// A document to walk small trees in, with the exchange area driven like the screen engine does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "model/tree/context.h"
#include "model/tree/par.h"
#include "tests/model/capturing_presenter.h"

struct tree_fixture {
    std::unique_ptr<sett> owner = new_settings(settings_type_metric);
    sett_qr7& doc = *static_cast<sett_qr7*>(owner.get());
    capturing_presenter presenter;
    std::vector<std::string>& messages = presenter.texts;

    tree_fixture()
    {
        current_document = &doc;   // the parameters that a test makes register in this document
    }

    // Runs operation `op` on the item at `path` below `root`, as the screen engine does.
    std::uint8_t walk(Par_Gr& root, std::vector<std::uint8_t> path, screen_operation op, std::uint8_t kind = 0)
    {
        current_document = &doc;
        doc.item_path.fill(path_end);
        std::copy(path.begin(), path.end(), doc.item_path.begin());
        doc.operation = op;
        doc.presentation_kind = kind;
        if (op == operation_caption) {
            doc.item_flags = item_shown | item_enabled | item_editable;
            doc.option_list.clear();
        }
        return root.menu_action(0, 0, 0);
    }

    std::uint8_t edit_text(Par_Gr& root, std::vector<std::uint8_t> path, const std::string& text,
                           std::uint8_t kind = 8)
    {
        doc.entered_text = text.c_str();
        const std::uint8_t answer = walk(root, std::move(path), operation_edit, kind);
        doc.entered_text = nullptr;
        return answer;
    }

    std::uint8_t choose(Par_Gr& root, std::vector<std::uint8_t> path, std::uint8_t index, std::uint8_t kind)
    {
        doc.chosen_index = index;
        return walk(root, std::move(path), operation_edit, kind);
    }
};
