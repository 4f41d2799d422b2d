// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/panel.h"

class QLabel;
class QPushButton;

namespace rulvane {

class Announcer;
struct DicePreset;

// The 35 preset buttons, the result and Clear Results.
class SimplePanel : public Panel
{
    Q_OBJECT
public:
    explicit SimplePanel(QWidget *parent = nullptr);

    QPushButton *switchButton() const { return switchToExpert_; }

private:
    void addPresetButton(const DicePreset &preset);
    void describeResult();

    QLabel *result_;
    QLabel *diceType_;
    QPushButton *switchToExpert_;
    Announcer *announcer_;
};

} // namespace rulvane
