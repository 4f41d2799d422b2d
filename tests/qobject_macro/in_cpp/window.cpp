// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// A window defined in a source file, without the macro.
#include <QWidget>

namespace {

class Window : public QWidget
{
public:
    Window() = default;
};

} // namespace
