// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/simplepanel.h"

#include "roller/panelfonts.h"
#include "roller/presets.h"
#include "roller/rangeroll.h"
#include "ui/announcer.h"
#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace rulvane {

// Builds the panel of preset dice buttons and shows the latest roll in two labels. A preset's
// click draws a total, writes the total and the dice type to the labels, has describeResult derive
// the spoken names from them, then announces the result. The labels are the only record of the
// last roll, so both must be set before describeResult runs.
SimplePanel::SimplePanel(QWidget *parent)
    : Panel(QStringLiteral("Simple Dice Rolling"), parent)
{
    setObjectName(QStringLiteral("SimpleFrame"));
    setGeometry(twipsRect(0, 120, 6255, 5055));

    QGroupBox *resultForm = addFrame(this, "SimpleResultForm", QStringLiteral("Result"),
                                     twipsRect(1440, 3840, 2295, 1095));
    result_ = addLabel(resultForm, "SimpleResult", QString(), twipsRect(240, 240, 1815, 735), Qt::AlignHCenter);
    result_->setFont(resultFont());
    diceType_ = addLabel(this, "DiceType", QString(), twipsRect(120, 4200, 1215, 495), Qt::AlignRight);
    diceType_->setFont(diceTypeFont());
    announcer_ = new Announcer(this);

    for (const DicePreset &preset : DicePresets)
        addPresetButton(preset);

    QPushButton *clear = addButton(this, "ClearSimple", QStringLiteral("Clear Results"),
                                   twipsRect(3960, 3840, 2175, 495));
    connect(clear, &QPushButton::clicked, this, [this] {
        result_->setText(QString());
        diceType_->setText(QString());
        describeResult();
        announcer_->announce(QStringLiteral("Results cleared"));
    });

    switchToExpert_ = addButton(this, "SwitchToExpert", QStringLiteral("Switch To Expert Mode"),
                                twipsRect(3960, 4440, 2175, 495));

    // Tab goes through the presets in reading order, row by row.
    QList<QWidget *> order;
    // The table lists presets count by count, so the buttons are created column by column and the
    // chain has to be rebuilt here. The lookup is by object name, so the buttons must exist
    // already, and presetOf needs an entry for each pair of count and size.
    for (int sides : PresetRowSides)
        for (int count = 1; count <= 5; ++count)
            order << findChild<QPushButton *>(QString::fromLatin1(presetOf(count, sides).Name));
    setTabChain(order << clear << switchToExpert_);
    drawButtonsReadably(this);

    // Both labels are still empty, so the names start as "none".
    describeResult();
}

// Screen readers hear the total with the roll it came from.
void SimplePanel::describeResult()
{
    const QString total = result_->text();
    QString roll = diceType_->text();
    // Relies on the two-character ending that TypeText adds: "2d6 =" gives "2d6". An empty text
    // stays empty.
    roll.chop(2); // without " ="
    setSpokenName(diceType_, roll.isEmpty() ? QStringLiteral("Dice rolled: none")
                                            : QStringLiteral("Dice rolled: %1").arg(roll));
    setSpokenName(result_, total.isEmpty() ? QStringLiteral("Result: none")
                                           : QStringLiteral("Result: %1 from %2").arg(total, roll));
}

// One button of the family: placed by its count and sides, rolling its range.
void SimplePanel::addPresetButton(const DicePreset &preset)
{
    QPushButton *button = addButton(this, preset.Name, QString::fromLatin1(preset.Caption),
                                    twipsRect(PresetLeftTwips(preset), PresetTopTwips(preset), PresetWidthTwips,
                                              PresetHeightTwips));
    // The capture refers to an entry of the static DicePresets table, which outlives the button; a
    // temporary preset would dangle.
    connect(button, &QPushButton::clicked, this, [this, &preset] {
        // One draw covers the whole range evenly, with no sum of separate dice: 2d6 has base 2 and
        // span 11, so a draw of 0.5 gives floor(7.5) = 7.
        const long long total = RangeRoll(preset.Base(), preset.Span());
        result_->setText(QString::fromStdString(ResultText(total)));
        diceType_->setText(QString::fromStdString(preset.TypeText()));
        describeResult();
        announcer_->announce(result_->accessibleName());
    });
    button->setAccessibleName(QString::fromStdString(preset.SpokenRoll()));
}

} // namespace rulvane
