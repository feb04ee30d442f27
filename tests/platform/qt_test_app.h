// One application object for every test of the folder (offscreen), made on first use.
#pragma once

#include <QApplication>

#include "platform/application.h"

inline QApplication& test_app()
{
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new platform::guarded_application(argc, argv);
    return *app;
}

// Runs deferred deletions and pending events, as the message loop would after a handler returns.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
