// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace rulvane {

// The application's title and version, fixed for a build.
struct AppInfo {
    static constexpr const char *Title = "Rulvane";
    static constexpr int Major = 1;
    static constexpr int Minor = 0;
    static constexpr int Revision = 0;
    // The launcher's name, less ".desktop".
    static constexpr const char *DesktopFileName = "org.rulvane.rulvane";
};

// "Version 1.0.0": shown by the splash and the About window.
std::string VersionCaption();

} // namespace rulvane
