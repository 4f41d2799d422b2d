// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "shell/fontwarmup.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Fontconfig comes with the toolkit's own libraries; the program does not
// link it itself, so the call is made only where it is there.
extern "C" __attribute__((weak)) int FcInit(void);

namespace rulvane {

FontWarmUp::FontWarmUp()
{
    if (!FcInit)
        return;
#if defined(__GLIBC__)
    // What fontconfig builds on the thread lives as long as the program.
    // On a heap of its own, glibc would keep that heap's free pages as
    // well: everything goes to the one heap instead.
    mallopt(M_ARENA_MAX, 1);
#endif
    thread_ = std::thread([] { FcInit(); });
}

void FontWarmUp::join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace rulvane
