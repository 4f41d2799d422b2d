// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "shell/fontwarmup.h"

// Fontconfig comes with the toolkit's own libraries; the program does not
// link it itself, so the call is made only where it is there.
extern "C" __attribute__((weak)) int FcInit(void);

namespace rulvane {

FontWarmUp::FontWarmUp()
{
    if (FcInit)
        thread_ = std::thread([] { FcInit(); });
}

void FontWarmUp::join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace rulvane
