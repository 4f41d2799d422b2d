// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// What the toolkit does by itself from Qt 6.8 and the program does by hand
// for Qt 6.4: the one place that asks which Qt the program is built with.

// Screen readers are told of announcements (QAccessibleAnnouncementEvent),
// which they speak at once; before, a notification shown stands in.
#define RULVANE_TOOLKIT_ANNOUNCES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// An X11 window names its launcher (_KDE_NET_WM_DESKTOP_FILE) for task
// managers; before, only Wayland windows did (their app id).
#define RULVANE_TOOLKIT_NAMES_LAUNCHER_ON_X11 (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// Screen readers are given an object's own attributes
// (QAccessibleAttributesInterface), such as the value a list shows.
#define RULVANE_TOOLKIT_HAS_OBJECT_ATTRIBUTES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
