#include "roller/simplepanel.h"

#include "roller/presets.h"
#include "roller/rangeroll.h"
#include "shell/geometry.h"

#include <QLabel>
#include <QPushButton>

namespace rulvane {

SimplePanel::SimplePanel(QWidget *parent)
    : QGroupBox(QStringLiteral("Simple Dice Rolling"), parent)
{
    setObjectName(QStringLiteral("SimpleFrame"));
    setGeometry(twipsRect(0, 120, 6255, 5055));

    auto *resultForm = new QGroupBox(QStringLiteral("Result"), this);
    resultForm->setObjectName(QStringLiteral("SimpleResultForm"));
    resultForm->setGeometry(twipsRect(1440, 3840, 2295, 1095));

    result_ = new QLabel(resultForm);
    result_->setObjectName(QStringLiteral("SimpleResult"));
    result_->setGeometry(twipsRect(240, 240, 1815, 735));
    result_->setFont(makeFont("Arial", 36));
    result_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    diceType_ = new QLabel(this);
    diceType_->setObjectName(QStringLiteral("DiceType"));
    diceType_->setGeometry(twipsRect(120, 4200, 1215, 495));
    diceType_->setFont(makeFont("Arial", 15.75));
    diceType_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    for (const DicePreset &preset : DicePresets)
        addPresetButton(preset);

    auto *clear = new QPushButton(QStringLiteral("Clear Results"), this);
    clear->setObjectName(QStringLiteral("ClearSimple"));
    clear->setGeometry(twipsRect(3960, 3840, 2175, 495));
    connect(clear, &QPushButton::clicked, this, [this] {
        result_->setText(QString());
        diceType_->setText(QString());
    });

    switchToExpert_ = new QPushButton(QStringLiteral("Switch To Expert Mode"), this);
    switchToExpert_->setObjectName(QStringLiteral("SwitchToExpert"));
    switchToExpert_->setGeometry(twipsRect(3960, 4440, 2175, 495));
}

// One button of the family: placed by its count and sides, rolling its range.
void SimplePanel::addPresetButton(const DicePreset &preset)
{
    auto *button = new QPushButton(QString::fromLatin1(preset.Caption), this);
    button->setObjectName(QString::fromLatin1(preset.Name));
    button->setGeometry(twipsRect(PresetLeftTwips(preset), PresetTopTwips(preset), PresetWidthTwips, PresetHeightTwips));
    connect(button, &QPushButton::clicked, this, [this, &preset] {
        const long long total = RangeRoll(preset.Base(), preset.Span());
        result_->setText(QString::fromStdString(ResultText(total)));
        diceType_->setText(QString::fromStdString(preset.TypeText()));
    });
}

} // namespace rulvane
