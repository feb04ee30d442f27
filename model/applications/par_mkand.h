// The eight auxiliary values (root child 3), reached by each application through its link line, so that
// an application shows only its own; the ADD A VALUE line that gives a free value to the walked
// application and opens the new-value pop-up; and the removal of a value with its question. The values
// are listed in their display order, which the document keeps as its auxiliary order table.
#pragma once

#include <cstdint>
#include <string>

#include "model/tree/group_registry.h"
#include "model/tree/par.h"
#include "model/tree/popups.h"

class Par_KanD;

// The children of the auxiliary values group: the eight values, then ADD A VALUE.
enum auxiliary_values_child : int { auxiliary_new_value = auxiliary_value_count };

class Par_MKanD final : public Par_Gr {
public:
    Par_MKanD();
    ~Par_MKanD() override;

    void reset() override;
    // Never at the root: only through the applications' links.
    line_availability available() override { return line_inactive; }
    // "Auxiliary values", in the words of a main or an auxiliary application.
    void name_text(std::string& buffer) override;
    // Rows 0..7: the values in display order; row 8: ADD A VALUE.
    int row_child(int row) override;

    Par_KanD* value(int index) const;
    // The first value in display order that belongs to no application; null when all are in use.
    Par_KanD* first_free() const;
    // Removes value v (54..61) from its application: refused with a message while a formula uses it.
    bool remove(std::uint8_t v);
    void rebuild_order();

private:
    // After every transfer and layout the order table and the free value count are rebuilt. Read,
    // display positions past the eight or held twice are given the positions left, in index order, so
    // that the order table stays a permutation.
    void values_moved(transfer_mode mode) override;
    void renumber_positions();
};

// ADD A VALUE: the first free auxiliary value goes to the walked application, and the new-value pop-up
// shows it.
class Par_NowyD final : public Par_Poj {
public:
    Par_NowyD();
    std::uint8_t apply() override;
    line_availability available() override { return line_unreported; }
};

// The question of a secondary click on an auxiliary value in a list: "Remove".
class cont_value final : public context {
public:
    explicit cont_value(std::uint8_t value);
    // Removed: the settings image follows and the screen is rebuilt (3); refused: 0.
    std::uint8_t answer(std::uint8_t index) override;

private:
    std::uint8_t value_;
};

// The auxiliary values group of the current document; null while it is not built.
Par_MKanD* auxiliary_values_of_document();
