// What the benchmarks of the measurement screens share: the table of the registered measurement frames,
// and the event loop's turn after a round (deferred reactions and deletions).
#pragma once

#include <QApplication>

#include "screens/screen_frames.h"

inline frame_registry& measurement_frames()
{
    static frame_registry frames = [] {
        frame_registry made;
        register_measurement_frames(made);
        return made;
    }();
    return frames;
}

inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
