// What the benchmarks of the measurement screens share: the table of the program's frames, and the event
// loop's turn after a round (deferred reactions and deletions).
#pragma once

#include <QApplication>

#include "tests/screens/every_screen.h"

inline frame_registry& measurement_frames()
{
    return every_frame();
}

inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
