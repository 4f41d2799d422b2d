// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// A struct, whose base is public without saying so, without the macro.
#include <QObject>

struct Plain : QObject {
};
