// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// What the toolkit the program is built with can do, where Qt 6.4 and
// Qt 6.8 differ: the one place that asks which Qt it is. Where 6.8 does by
// itself what the program does by hand for 6.4, the program leaves it to
// the toolkit there. The qt_version check keeps QT_VERSION out of every
// other file.

// Screen readers are told of announcements (QAccessibleAnnouncementEvent),
// which they speak at once; before, a notification shown stands in.
#define RULVANE_TOOLKIT_ANNOUNCES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// An X11 window names its launcher (_KDE_NET_WM_DESKTOP_FILE) for task
// managers; before, only Wayland windows did (their app id).
#define RULVANE_TOOLKIT_NAMES_LAUNCHER_ON_X11 (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// Screen readers are given an object's own attributes
// (QAccessibleAttributesInterface), such as the value a list shows.
#define RULVANE_TOOLKIT_HAS_OBJECT_ATTRIBUTES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// The palette has an accent colour (QPalette::Accent), from Qt 6.6.
#define RULVANE_TOOLKIT_HAS_ACCENT (QT_VERSION >= QT_VERSION_CHECK(6, 6, 0))

// The toolkit reads the desktop's colour scheme, and on a dark desktop its
// own standard palette is dark too, from Qt 6.5; Qt 6.4's themes report
// no scheme.
#define RULVANE_TOOLKIT_READS_COLOUR_SCHEME (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))
