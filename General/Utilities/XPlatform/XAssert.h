#ifndef XASSERT_H
#define XASSERT_H

#include "XAssertionFailedException.h"

// Checks an assumption of the code. When it does not hold, throws
// XAssertionFailedException located at the check: "An assertion failed.
// File: <source leaf> Line: <line>". The check stays in release builds.
#define XASSERT(condition)                                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(condition))                                                                                              \
            XTHROW_WITH_FILE_AND_LINE(XAssertionFailedException());                                                    \
    } while (false)

#endif
