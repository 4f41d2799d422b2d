// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/expertpanel.h"

#include "roller/expertroll.h"
#include "roller/fittinglabel.h"
#include "roller/numberbox.h"
#include "roller/panelfonts.h"
#include "roller/rangeroll.h"
#include "ui/announcer.h"
#include "ui/assets.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/titlebar.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace rulvane {

namespace {

// The result's frame and label as designed, and the wider strip above them
// that a result takes when it cannot be read whole in its own box even in
// the smallest type: the strip is free between the boxes and Clear Results.
const QRect ResultFrameRect = twipsRect(1560, 3480, 1935, 1335);
const QRect ResultRect = twipsRect(240, 360, 1455, 855);
const QRect WideResultFrameRect = twipsRect(120, 2550, 6015, 1230);
const QRect WideResultRect = twipsRect(120, 270, 5775, 870);

// The smallest type a result or an echo is drawn in.
constexpr qreal SmallestPoints = 7.0;

// Appends entries and leaves the typed text in the box as it was.
void appendEntries(QComboBox *box, const QStringList &entries)
{
    const QString text = box->currentText();
    box->addItems(entries);
    box->setEditText(text);
}

} // namespace

ExpertPanel::ExpertPanel(QWidget *parent)
    : Panel(QStringLiteral("Expert Dice Rolling"), parent)
{
    setObjectName(QStringLiteral("ExpertFrame"));
    setGeometry(twipsRect(0, 120, 6255, 5055));

    QLabel *instruction = addLabel(this, "Label", QStringLiteral("Enter Number or Choose From List"),
                                   twipsRect(120, 360, 6015, 255), Qt::AlignHCenter);
    instruction->setFont(instructionFont());
    QLabel *diceLabel =
        addLabel(this, "HowManyDice", QStringLiteral("How Many Dice?"), twipsRect(360, 720, 1815, 375), Qt::AlignRight);
    auto *numOfDice = new NumberBox(this, "NumOfDice", "1", twipsRect(2280, 720, 1455, 315));
    numOfDice_ = numOfDice;
    QLabel *sidesLabel = addLabel(this, "DiceSizeTXT", QStringLiteral("How Many Sides?"),
                                  twipsRect(360, 1440, 1815, 495), Qt::AlignRight);
    diceSize_ = new NumberBox(this, "DiceSize", "4", twipsRect(2280, 1440, 1455, 315));
    QLabel *modifierLabel = addLabel(this, "ModifierTXT", QStringLiteral("Modifier: (+/- X)"),
                                     twipsRect(1440, 2160, 735, 375), Qt::AlignRight);
    modifierLabel->setWordWrap(true);
    modifier_ = new NumberBox(this, "Modifier", "+0", twipsRect(2280, 2160, 1455, 315));
    // Where the style cannot draw a drop-down list this small (Adwaita draws
    // a bare text field), the toolkit's own style draws the three, in the
    // window's colours. They are of one size: one look tells for all.
    if (!numOfDice->drawsItsArrow()) {
        for (QComboBox *box : {numOfDice_, diceSize_, modifier_})
            box->setStyle(fallbackStyle());
    }

    // Each box is named by its label, for screen readers. A box holds only
    // so much: what is typed or pasted past that is not taken, and the user
    // hears of it.
    for (auto [label, box, spoken, named] :
         {std::tuple{diceLabel, numOfDice_, "How many dice", "How Many Dice?"},
          std::tuple{sidesLabel, diceSize_, "How many sides", "How Many Sides?"},
          std::tuple{modifierLabel, modifier_, "Modifier, plus or minus", "Modifier"}}) {
        label->setBuddy(box);
        box->setAccessibleName(QString::fromLatin1(spoken));
        const QString message = QStringLiteral("The box \"%1\" holds at most %2 characters, so the end of what "
                                               "was typed or pasted was left out.")
                                    .arg(QString::fromLatin1(named), QString::number(box->lineEdit()->maxLength()));
        connect(box->lineEdit(), &QLineEdit::inputRejected, this, [this, message] { warn("BoxFull", message); });
    }

    QPushButton *rollButton = addButton(this, "Roll", QStringLiteral("Roll"), twipsRect(4320, 1320, 1695, 735));
    connect(rollButton, &QPushButton::clicked, this, &ExpertPanel::roll);

    resultFrame_ = addFrame(this, "ExpertResultFrame", QStringLiteral("Result"), ResultFrameRect);
    result_ = new FittingLabel(SmallestPoints, resultFrame_);
    placeLabel(result_, "ExpertResult", QString(), ResultRect, Qt::AlignHCenter);
    result_->setFont(resultFont());

    calcBox_ = new FittingLabel(SmallestPoints, this);
    placeLabel(calcBox_, "CalcBox", QString(), twipsRect(240, 3840, 1215, 735), Qt::AlignRight);
    calcBox_->setWordWrap(true);

    QPushButton *clear = addButton(this, "ClearExpert", QStringLiteral("Clear Results"),
                                   twipsRect(3960, 3840, 2175, 495));
    connect(clear, &QPushButton::clicked, this, [this] {
        result_->setText(QString());
        calcBox_->setText(QString());
        placeResult();
        describeResult();
        announcer_->announce(QStringLiteral("Results cleared"));
    });

    switchToSimple_ = addButton(this, "SwitchToSimple", QStringLiteral("Switch To Simple Mode"),
                                twipsRect(3960, 4440, 2175, 495));

    setTabChain({numOfDice_, diceSize_, modifier_, rollButton, clear, switchToSimple_});
    drawButtonsReadably(this);

    announcer_ = new Announcer(this);
    describeResult();
}

// Screen readers hear the total with what was asked for; the tooltips hold
// both in full.
void ExpertPanel::describeResult()
{
    const QString total = result_->text();
    const QString asked = calcBox_->text();
    result_->setToolTip(total);
    calcBox_->setToolTip(asked);
    setSpokenName(result_, total.isEmpty() ? QStringLiteral("Result: none")
                                           : QStringLiteral("Result: %1 from %2").arg(total, asked));
    setSpokenName(calcBox_, asked.isEmpty() ? QStringLiteral("Asked for: nothing yet")
                                            : QStringLiteral("Asked for: %1").arg(asked));
}

// A result stays in its own box, in smaller type where it must; only one
// that cannot be read whole there takes the wide strip.
void ExpertPanel::placeResult()
{
    const bool wide = !result_->fitsIn(ResultRect.size());
    resultFrame_->setGeometry(wide ? WideResultFrameRect : ResultFrameRect);
    result_->setGeometry(wide ? WideResultRect : ResultRect);
}

void ExpertPanel::fillLists()
{
    appendEntries(numOfDice_, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    appendEntries(diceSize_, {"4", "6", "10", "12", "20", "100"});
    appendEntries(modifier_, {"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10",
                              "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"});
}

// The echo is written and the draw taken before the texts are read, so the
// echo always shows what was asked and every roll uses up one draw.
void ExpertPanel::roll()
{
    if (modifier_->currentText().isEmpty())
        modifier_->setEditText(QStringLiteral("0"));
    const std::string dice = numOfDice_->currentText().toStdString();
    const std::string sides = diceSize_->currentText().toStdString();
    const std::string modifier = modifier_->currentText().toStdString();
    calcBox_->setText(QString::fromStdString(EchoText(dice, sides, modifier)));
    const float r = NextDraw();

    const ExpertOutcome outcome = ExpertRoll(dice, sides, modifier, r);
    // No number stands as the result of a roll that could not be made.
    result_->setText(outcome.result ? QString::fromStdString(*outcome.result) : QString());
    placeResult();
    describeResult();
    if (outcome.result) {
        announcer_->announce(result_->accessibleName());
        return;
    }
    // Once the message is read, the box it named is ready for the fix.
    QComboBox *box = outcome.errorBox == ExpertBox::Sides      ? diceSize_
                     : outcome.errorBox == ExpertBox::Modifier ? modifier_
                                                               : numOfDice_;
    connect(warn("RollError", QString::fromStdString(outcome.error)), &QDialog::finished, box, [box] {
        box->setFocus(Qt::OtherFocusReason);
        box->lineEdit()->selectAll();
        announceTextSelected(box);
    });
}

// A message over the window that leaves the panel as it was. It belongs to
// the window, not the panel: screen readers would name it by the panel's
// title.
QMessageBox *ExpertPanel::warn(const char *name, const QString &text)
{
    auto *message = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                                    QMessageBox::Ok, window());
    message->setObjectName(QString::fromLatin1(name));
    // The message quotes what was typed: shown as typed, never read as markup.
    message->setTextFormat(Qt::PlainText);
    // The toolkit's own warning exists only at 32 pixels and blurs on a
    // denser screen; this one is drawn for the screen it shows on.
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, message);
    message->setIconPixmap(WarningPixmap(side, devicePixelRatio()));
    message->setAttribute(Qt::WA_DeleteOnClose);
    // Where Main draws its own title bar, the toolkit's stand-in would
    // offer to maximise the message, which some compositors end the
    // program for: it gets the program's title bar too.
    if (hasOwnTitleBar(window()))
        giveOwnTitleBar(message);
    // The window's Quit works here as in the window, and Ctrl+C copies the
    // message as the toolkit's own does on Windows.
    message->addActions(window()->actions());
    if (!toolkitCopiesMessages()) {
        auto *copy = new QAction(message);
        copy->setShortcuts(QKeySequence::Copy);
        connect(copy, &QAction::triggered, message, [message] { QGuiApplication::clipboard()->setText(message->text()); });
        message->addAction(copy);
    }
    message->open();
    return message;
}

} // namespace rulvane
