// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace rulvane {

// The application's title and version, fixed for a build: the version is
// the project's, given by the build (RULVANE_VERSION_*).
struct AppInfo {
    static constexpr const char *Title = "Rulvane";
    static constexpr int Major = RULVANE_VERSION_MAJOR;
    static constexpr int Minor = RULVANE_VERSION_MINOR;
    static constexpr int Revision = RULVANE_VERSION_PATCH;
    // The launcher's name, less ".desktop".
    static constexpr const char *DesktopFileName = RULVANE_ID;
};

// "Version " and the version, X.Y.Z: shown by the splash and the About window.
std::string VersionCaption();

// "Rulvane v" and the version's X.Y: the main window's title.
std::string MainWindowTitle();

} // namespace rulvane
