// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// A class whose base is named on the next line, without the macro.
#include <QObject>

class Split
    : public QObject
{
public:
    Split() = default;
};
