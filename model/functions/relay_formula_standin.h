// STAND-IN(formula parameter): the formula of relay output n (formula 62 + n) until Par_Form takes its
// place. Like Par_Form it moves no image bytes (formulas live in the formula pool), reports as
// "Formula -> " and its text, and resets to the default formula "0"; the text it holds is its own, not
// the pool's.
#pragma once

#include <string>

#include "model/tree/par.h"

class relay_formula_standin final : public Par_Poj {
public:
    relay_formula_standin() : Par_Poj("") {}
    void reset() override { text_ = "0"; }
    bool report_line(std::string& buffer) override;
    void fill() override;

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }

private:
    std::string text_ = "0";
};
