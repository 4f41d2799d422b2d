// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// A final class without the macro.
#include <QFrame>

class Box final : public QFrame
{
public:
    using QFrame::QFrame;
};
