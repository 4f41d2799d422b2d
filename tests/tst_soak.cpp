// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "roller/presets.h"
#include "shell/aboutwindow.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"
#include "testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

using namespace rulvane;
using testing::control;

// Thousands of random clicks, typed texts, choices and windows through the
// real program, with what must always hold checked after every one.
class TestSoak : public QObject
{
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // The fixed seed makes runs of the same build repeat the same events, so the event number in a
    // failure message can be reached again.
    std::mt19937 events{20261215};
    QString typed[3];                     // what the user put in each box
    // Both ends are included. It is empty whenever the expert result should be blank: at the
    // start, after Clear in expert mode, and after a roll that ended in an error box.
    std::optional<std::pair<double, double>> expertRange; // of the result shown

    MainWindow *main() const { return shell->main(); }
    QComboBox *box(int i) const
    {
        // This order gives the index its meaning everywhere, in typed as well: 0 is the number of
        // dice, 1 their sides, 2 the modifier.
        static const char *names[] = {"NumOfDice", "DiceSize", "Modifier"};
        return control<QComboBox>(main(), names[i]);
    }
    QLabel *label(const char *name) const { return control<QLabel>(main(), name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(main(), name); }
    bool simpleMode() const { return control<QWidget>(main(), "SimpleFrame")->isVisible(); }

    // Gives 0 to n - 1, both included, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(events); }

    QString randomText()
    {
        // Plain numbers are mixed with signs, spaces, fractions, empty text, words and sizes
        // beyond every integer type. The 400 nines are too large even for a double.
        static const QStringList texts = {"1", "2", "3", "6", "10", "20", "100", "8", "0", "+3", "-2", "2.5", " 4 ",
                                          "", "abc", "3d6", "1e3", "inf", "-", ".", "+0", "-10", "007",
                                          "999999999999999999999", QString(400, '9')};
        return texts[pick(int(texts.size()))];
    }

    void typeInto(int i, const QString &text)
    {
        QLineEdit *edit = box(i)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        // Typing an empty text sends no keys, so the old text has to be deleted separately for the
        // box to end up empty.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        typed[i] = text;
    }

    void roll()
    {
        QTest::mouseClick(button("Roll"), Qt::LeftButton);
        // A roll fills an empty modifier box with 0. The record has to follow, or checkInvariants
        // would find the box changed.
        if (typed[2].isEmpty())
            typed[2] = QStringLiteral("0");
        // Worked out here, not with the program's own arithmetic: the total
        // is the floor of a value from N + M (at a draw of 0) towards, and
        // short of, S N + 1 + M. Every text the soak types that the program
        // takes as a number, the toolkit reads alike.
        const double n = typed[0].trimmed().toDouble();
        const double s = typed[1].trimmed().toDouble();
        const double m = typed[2].trimmed().toDouble();
        const double from = n + m;
        const double towards = s * n + 1 + m;
        const double slack = 1e-12 * std::max(std::abs(from), std::abs(towards)); // rounding of huge values
        // With few or negative sides the range runs downwards, so either end can be the lower one:
        // 10 dice of 0 sides go from 10 towards 1.
        const double low = std::floor(std::min(from, towards) - slack);
        // Slack apart, a rising range stops one short of its open end: 3d6+2 goes from 5 towards
        // 21, and ceil(21) - 1 = 20. A falling range has its highest total at its start.
        const double high = std::max(std::floor(from + slack), std::ceil(towards + slack) - 1);
        // A total below zero is expected to show as 0, so both ends are raised to it: 1d4-10 gives
        // 0 to 0.
        expertRange = std::pair{std::max(0.0, low), std::max(0.0, high)};
        if (auto *error = main()->findChild<QMessageBox *>(QStringLiteral("RollError"))) {
            // The guard turns null when the box is deleted. Waiting for that keeps the next roll
            // from finding this box and taking it for its own error.
            QPointer<QMessageBox> guard(error);
            error->button(QMessageBox::Ok)->click();
            QTRY_VERIFY(guard.isNull());
            expertRange.reset();
        }
    }

    void openAndCloseAbout()
    {
        control<QAction>(main(), "HelpMenuAbout")->trigger();
        if (pick(2))
            control<QAction>(main(), "HelpMenuAbout")->trigger(); // a second time: still one window
        QPointer<AboutWindow> about = shell->about();
        QVERIFY(about);
        QCOMPARE(aboutWindows(), 1);
        auto *ok = control<QPushButton>(about, "cmdOK");
        // The three ways out of the window, a click, Return and Escape, must all delete it.
        switch (pick(3)) {
        case 0:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(ok, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(ok, Qt::Key_Escape);
            break;
        }
        QTRY_VERIFY(about.isNull());
    }

    int aboutWindows() const
    {
        // Counted among the application's own windows and not through the shell, which would hide
        // a second one it had lost track of. Hidden windows still waiting to be deleted do not
        // count.
        int count = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            count += qobject_cast<AboutWindow *>(w) != nullptr && w->isVisible();
        return count;
    }

    void step()
    {
        // Out of nine equal choices three roll a preset, and the others have one each.
        switch (pick(9)) {
        case 0:
        case 1:
        case 2:
            if (!simpleMode())
                QTest::mouseClick(button("SwitchToSimple"), Qt::LeftButton);
            QTest::mouseClick(button(DicePresets[pick(int(DicePresets.size()))].Name), Qt::LeftButton);
            break;
        case 3:
            if (simpleMode())
                QTest::mouseClick(button("SwitchToExpert"), Qt::LeftButton);
            typeInto(pick(3), randomText());
            break;
        case 4: {
            if (simpleMode())
                QTest::mouseClick(button("SwitchToExpert"), Qt::LeftButton);
            // Picked once and kept, because the box that changes and the record that follows must
            // be the same one.
            const int i = pick(3);
            box(i)->setCurrentIndex(pick(box(i)->count()));
            typed[i] = box(i)->currentText();
            break;
        }
        case 5:
            if (simpleMode())
                QTest::mouseClick(button("SwitchToExpert"), Qt::LeftButton);
            roll();
            break;
        case 6:
            QTest::mouseClick(button(simpleMode() ? "ClearSimple" : "ClearExpert"), Qt::LeftButton);
            // Each Clear empties its own panel only, so the simple one leaves the expert range
            // standing. The typed texts stay in their boxes either way.
            if (!simpleMode())
                expertRange.reset();
            break;
        case 7:
            // Nothing recorded changes here, so the next check proves that the results and texts
            // survive the switch.
            QTest::mouseClick(button(simpleMode() ? "SwitchToExpert" : "SwitchToSimple"), Qt::LeftButton);
            break;
        default:
            // About opens in one step of 36. The other steps that land here do nothing, and the
            // checks still run.
            if (pick(4) == 0)
                openAndCloseAbout();
            break;
        }
    }

    void checkInvariants()
    {
        QVERIFY(simpleMode() != control<QWidget>(main(), "ExpertFrame")->isVisible());
        QVERIFY(aboutWindows() <= 1);

        const QString total = label("SimpleResult")->text();
        const QString type = label("DiceType")->text();
        QCOMPARE(total.isEmpty(), type.isEmpty());
        if (!total.isEmpty()) {
            // The steps keep no record of which preset was clicked, so it is found again from its
            // label, and the total is then held to that preset's range: 2d6 takes 2 up to but not
            // including 13.
            const auto preset = std::find_if(DicePresets.begin(), DicePresets.end(),
                                             [&](const DicePreset &p) { return type.toStdString() == p.TypeText(); });
            QVERIFY2(preset != DicePresets.end(), qPrintable(type));
            bool ok = false;
            const long long v = total.toLongLong(&ok);
            QVERIFY(ok && v >= preset->Base() && v < preset->Base() + preset->Span());
        }

        const QString expert = label("ExpertResult")->text();
        QCOMPARE(expert.isEmpty(), !expertRange.has_value());
        if (!expert.isEmpty()) {
            // Digits alone: a sign, a point or an exponent would be found here.
            QVERIFY2(!expert.contains(QRegularExpression("[^0-9]")), qPrintable(expert));
            // Read as a double because the typed sizes can give totals far beyond a 64-bit
            // integer.
            const double v = std::strtod(expert.toLatin1().constData(), nullptr);
            QVERIFY(v >= expertRange->first && v <= expertRange->second);
        }
        // The boxes must keep exactly what was put in them, through rolls, errors, switches and
        // About.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(box(i)->currentText(), typed[i]);
    }

private slots:
    void initTestCase()
    {
        shell = testing::startPastSplash();
        QVERIFY(shell);
        // The texts the boxes open with. The first check compares all three boxes, most of them
        // still untouched.
        typed[0] = "1";
        typed[1] = "4";
        typed[2] = "+0";
    }

    void cleanupTestCase() { shell.reset(); }

    void thousandsOfEvents()
    {
        // A variable that is unset, not a number, zero or negative gives the default of 4000.
        const int count = qEnvironmentVariableIntValue("RULVANE_SOAK_EVENTS") > 0
                              ? qEnvironmentVariableIntValue("RULVANE_SOAK_EVENTS")
                              : 4000;
        for (int i = 0; i < count; ++i) {
            step();
            // A failed check inside a helper returns from that helper only, so the loop has to ask
            // and stop by itself. The message adds which event it was.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("during event %1").arg(i)));
            checkInvariants();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after event %1").arg(i)));
        }
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
