// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/appinfo.h"

namespace rulvane {

// Builds the captions that show the version from the constants in AppInfo.
std::string VersionCaption()
{
    return "Version " + std::to_string(AppInfo::Major) + "." + std::to_string(AppInfo::Minor)
           + "." + std::to_string(AppInfo::Revision);
}

// Leaves the revision out: 1.2.3 gives "v1.2" here, but "Version 1.2.3" above.
std::string MainWindowTitle()
{
    return std::string(AppInfo::Title) + " v" + std::to_string(AppInfo::Major) + "." + std::to_string(AppInfo::Minor);
}

} // namespace rulvane
