// The one application object of the benchmarks that build frames, offscreen unless told otherwise.
#pragma once

#include <QApplication>

inline QApplication& offscreen_application()
{
    static int argc = 1;
    static char name[] = "k316_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
