// The installation of a main application: the answers given to the configurator, from which the
// application's description follows. 10 image bytes.
#pragma once

#include "model/applications/installation.h"
#include "model/tree/par.h"

class Par_UklP;

class Par_WybUkl final : public Par_Poj {
public:
    explicit Par_WybUkl(Par_UklP& owner);

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    // A button: "Configure the installation".
    void fill() override;
    // Opens the configurator on a copy of the answers.
    std::uint8_t apply() override;
    // Takes the answers of the finished configurator when the application accepts them.
    std::uint8_t popup_done(popup* finished) override;

    installation_answers answers{};

private:
    Par_UklP& owner_;
};
