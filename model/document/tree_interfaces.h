// What the document needs of the pieces that its parameter trees are made of. The trees implement these
// and register themselves in the document while they are built; the document owns only the two roots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Transfer modes of the layout walk: bit 0 set moves values from the tree into the image.
enum transfer_mode : std::uint8_t {
    transfer_read = 0,
    transfer_write = 1,
    transfer_read_file = 2,      // the whole tree takes its values from an image read from a file
    transfer_write_defaults = 3, // the whole tree writes its defaults into a new image
};

class Par_Gr;

// The device settings tree and the administration tree of a new document, built for the document that
// the current document pointer names (their groups register themselves in it).
std::unique_ptr<Par_Gr> build_settings_tree();
std::unique_ptr<Par_Gr> build_admin_tree();

// A process value as the document's derived tables see it.
class process_value {
public:
    virtual ~process_value() = default;
    // Bits 0-1: activity (0 inactive, 1 or 2 active); bit 2: saturation distance; bit 3: value of a main
    // application; bit 4: auxiliary value; bit 5: formula checked with physical units.
    virtual std::uint8_t value_flags() = 0;
    // 0 none, 1 flow or other measurement, 2 temperature, 3 pressure.
    virtual std::uint8_t input_category() = 0;
    // 0..5 for the applications A, B, C, X, Y, Z; 255 none.
    virtual std::uint8_t application_of() = 0;
    // The value's displayed name (its application letter, symbol and tag).
    virtual void name_text(std::string& buffer) = 0;
};

// The totaliser menu: which totaliser variants of each process value are on.
class totaliser_masks {
public:
    virtual ~totaliser_masks() = default;
    // Bit g set: variant g (1, 2, H, L) of `value` is on.
    virtual std::uint8_t totaliser_mask(int value) = 0;
};

// The current outputs: the process value each output carries.
class current_outputs {
public:
    virtual ~current_outputs() = default;
    // The process value number of output `output` (0 or 1), 255 none.
    virtual std::uint8_t output_value(int output) = 0;
};

// The input assignment: its tables are derived from the values and are rebuilt after every read.
class input_assignment {
public:
    virtual ~input_assignment() = default;
    virtual void rebuild_tables() = 0;
};

// A main application: the installation code (byte 0 of its installation description) chooses the frame
// of its screen. A medium code 0..13, 14 none, or a user medium's letter.
class installation_description {
public:
    virtual ~installation_description() = default;
    virtual std::uint8_t installation_code() = 0;
};
