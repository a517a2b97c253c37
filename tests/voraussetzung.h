#pragma once

#include <QtTest>

// A test row needs a piece of the system that is not there (a style, a font). Where the project's
// set-up installed everything (scripts/test sets KARDOLIN_ALLES_DA), that is a fault of the
// set-up and fails; on a developer's own machine it is a visible skip.
#define KARDOLIN_VORAUSSETZUNG(erfuellt, was)                                                      \
    do {                                                                                           \
        if (!(erfuellt)) {                                                                         \
            if (qEnvironmentVariableIsSet("KARDOLIN_ALLES_DA"))                                    \
                QFAIL(was);                                                                        \
            QSKIP(was);                                                                            \
        }                                                                                          \
    } while (false)
