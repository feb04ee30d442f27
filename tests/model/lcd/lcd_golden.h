// LCD pictures compared with checked-in text images (<dir>/<name>.txt: one line per row, '#' dark, '.'
// light). A mismatch writes the picture that was drawn beside the expected one as <name>.actual.txt for
// review; copy it over the expected one when the change is intended.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "model/lcd/lcd.h"

inline std::string lcd_as_text(const lcd_buffer& lcd)
{
    std::string text;
    for (int y = 0; y < lcd_height; ++y) {
        for (int x = 0; x < lcd_width; ++x) text += lcd[y * lcd_width + x] ? '#' : '.';
        text += '\n';
    }
    return text;
}

inline void expect_lcd_golden(const lcd_buffer& lcd, const std::string& dir, const std::string& name)
{
    const std::string actual = lcd_as_text(lcd);
    std::ifstream in(dir + name + ".txt", std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    const std::string actual_path = dir + name + ".actual.txt";
    if (in && expected.str() == actual) {
        std::remove(actual_path.c_str());   // a picture left by an earlier failure is stale now
        return;
    }
    std::ofstream(actual_path, std::ios::binary) << actual;
    ADD_FAILURE() << "LCD picture " << name << " differs from " << dir << name << ".txt; the drawn picture is in "
                  << name << ".actual.txt";
}
