// The one application object of the benchmarks: offscreen unless a platform is chosen, with the
// designed fonts the program uses.
#pragma once

#include <QApplication>

#include "platform/designed_fonts.h"

inline QApplication& offscreen_application()
{
    static int argc = 1;
    static char name[] = "k316_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = [] {
        auto* made = new QApplication(argc, argv);
        platform::use_designed_fonts();
        return made;
    }();
    return *app;
}
