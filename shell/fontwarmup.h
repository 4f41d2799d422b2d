// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thread>

namespace rulvane {

// Fontconfig's set-up (reading its configuration and scanning the font
// folders) is the largest single cost before the splash's first frame.
// This starts it on a thread of its own while the toolkit connects to the
// display, and joins it before anything draws text. Fontconfig is safe to
// use from several threads, and the join makes the toolkit's first look-up
// find it done.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp() { join(); }
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void join();

private:
    std::thread thread_;
};

} // namespace rulvane
