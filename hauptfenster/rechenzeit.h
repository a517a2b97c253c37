#pragma once

#include <QtGlobal>

// The processor time the calling thread has had, in milliseconds: on a machine that leaves the
// program little of it, far less than the time passed.
qint64 rechenzeitMs();
