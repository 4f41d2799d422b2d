// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// Three levels down from a Qt class, the last without the macro.
#include <QObject>

class First : public QObject
{
    Q_OBJECT
};

class Second : public First
{
    Q_OBJECT
};

class Third : public Second
{
public:
    int n = 0;
};
