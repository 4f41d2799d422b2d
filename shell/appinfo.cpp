// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "shell/appinfo.h"

namespace rulvane {

std::string VersionCaption()
{
    return "Version " + std::to_string(AppInfo::Major) + "." + std::to_string(AppInfo::Minor)
           + "." + std::to_string(AppInfo::Revision);
}

} // namespace rulvane
