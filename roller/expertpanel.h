// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/panel.h"

class QComboBox;
class QMessageBox;
class QPushButton;

namespace rulvane {

class Announcer;
class FittingLabel;

// Any number of dice of any size with a modifier: three editable lists,
// Roll, the result and an echo of what was asked for.
class ExpertPanel : public Panel
{
    Q_OBJECT
public:
    explicit ExpertPanel(QWidget *parent = nullptr);

    QPushButton *switchButton() const { return switchToSimple_; }
    void fillLists();

private:
    void roll();
    void describeResult();
    void placeResult();
    QMessageBox *warn(const char *name, const QString &text);

    QComboBox *numOfDice_;
    QComboBox *diceSize_;
    QComboBox *modifier_;
    QGroupBox *resultFrame_;
    FittingLabel *result_;
    FittingLabel *calcBox_;
    QPushButton *switchToSimple_;
    Announcer *announcer_;
};

} // namespace rulvane
