#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;
class QPushButton;

namespace rulvane {

// Any number of dice of any size with a modifier: three editable lists,
// Roll, the result and an echo of what was asked for.
class ExpertPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit ExpertPanel(QWidget *parent = nullptr);

    QPushButton *switchButton() const { return switchToSimple_; }
    void fillLists();

private:
    void roll();
    void describeResult();

    QComboBox *numOfDice_;
    QComboBox *diceSize_;
    QComboBox *modifier_;
    QLabel *result_;
    QLabel *calcBox_;
    QPushButton *switchToSimple_;
};

} // namespace rulvane
