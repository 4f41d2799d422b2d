// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// Every QObject class with the macro, and a class that is no QObject.
#include <QWidget>

class Panel : public QWidget
{
    Q_OBJECT
};

class Plain : public Panel
{
    Q_OBJECT
};

struct Point {
    int x;
};

class Named : public Point
{
};
