// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/fittinglabel.h"
#include "roller/mainwindow.h"
#include "ui/controls.h"
#include "testing.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

using namespace rulvane;
using testing::control;

// What the program's text layouts cost: the lines and the characters that
// laying out text takes, counted as the program asks the toolkit for them.
// On Linux a definition in the test program stands in for the toolkit's
// own and hands on to it; only the calls from the test program itself,
// into which the program's code is linked, are counted, not the toolkit's
// calls of its own.
namespace layoutcount {
int lines = 0;
qsizetype characters = 0;
} // namespace layoutcount

#ifdef Q_OS_LINUX
template<typename T>
static T toolkits(const char *name)
{
    return reinterpret_cast<T>(dlsym(RTLD_NEXT, name));
}

static bool calledByTheProgram(void *caller)
{
    static void *const self = [] {
        Dl_info info{};
        dladdr(reinterpret_cast<void *>(&calledByTheProgram), &info);
        return info.dli_fbase;
    }();
    Dl_info info{};
    return dladdr(caller, &info) != 0 && info.dli_fbase == self;
}

void QTextLayout::beginLayout()
{
    if (calledByTheProgram(__builtin_return_address(0)))
        layoutcount::characters += text().size();
    static const auto real = toolkits<void (*)(QTextLayout *)>("_ZN11QTextLayout11beginLayoutEv");
    real(this);
}

QTextLine QTextLayout::createLine()
{
    if (calledByTheProgram(__builtin_return_address(0)))
        ++layoutcount::lines;
    static const auto real = toolkits<QTextLine (*)(QTextLayout *)>("_ZN11QTextLayout10createLineEv");
    return real(this);
}
#endif

// The dark pixels of a picture of a label, row by row of device pixels: the
// text is drawn dark on the window's light ground.
static QList<int> inkByRow(const QImage &drawn)
{
    QList<int> rows(drawn.height(), 0);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            rows[y] += qGray(drawn.pixel(x, y)) < 128;
    return rows;
}

// Where a label's text, laid out by the toolkit's own text drawing with
// these flags in the face the label shows it in (or another), does not
// stand inside the label; empty where it does.
static QString misfit(const FittingLabel *label, int flags, const std::optional<QFont> &face = std::nullopt)
{
    const QRect needed =
        QFontMetrics(face.value_or(label->shownFont())).boundingRect(QRect(QPoint(), label->size()), flags, label->text());
    if (needed.height() <= label->height() && needed.width() <= label->width())
        return QString();
    return QStringLiteral("needs %1x%2 in %3x%4").arg(needed.width()).arg(needed.height()).arg(label->width())
        .arg(label->height());
}

class TestExpertPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> main;

    QComboBox *box(const char *name) const { return control<QComboBox>(main.get(), name); }
    QLabel *label(const char *name) const { return control<QLabel>(main.get(), name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(main.get(), name); }

    void type(const char *name, const QString &text)
    {
        QLineEdit *edit = box(name)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void roll() { QTest::mouseClick(button("Roll"), Qt::LeftButton); }

    QMessageBox *rollError() const { return main->findChild<QMessageBox *>(QStringLiteral("RollError")); }

    // The message of a failed roll, made the active window as a window
    // manager makes it: the window's own shortcuts would answer while Main
    // is still the active window.
    QMessageBox *activeRollError()
    {
        type("NumOfDice", QStringLiteral("x"));
        roll();
        QMessageBox *error = rollError();
        if (!error)
            return nullptr;
        error->activateWindow();
        return QTest::qWaitFor([error] { return QApplication::activeWindow() == error; }) ? error : nullptr;
    }

private slots:
    void init()
    {
        main = testing::openMainWindow();
        QVERIFY(main);
        main->ShowExpertMode();
    }

    void cleanup() { main.reset(); }

    void listsAreFilledInOrder()
    {
        const auto entries = [this](const char *name) {
            QStringList items;
            for (int i = 0; i < box(name)->count(); ++i)
                items << box(name)->itemText(i);
            return items;
        };
        QCOMPARE(entries("NumOfDice"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(entries("DiceSize"), QStringList({"4", "6", "10", "12", "20", "100"}));
        QCOMPARE(entries("Modifier"), QStringList({"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10",
                                                   "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"}));
        QCOMPARE(box("NumOfDice")->currentText(), QStringLiteral("1"));
        QCOMPARE(box("DiceSize")->currentText(), QStringLiteral("4"));
        QCOMPARE(box("Modifier")->currentText(), QStringLiteral("+0"));
        QVERIFY(box("NumOfDice")->isEditable() && box("DiceSize")->isEditable() && box("Modifier")->isEditable());
        QCOMPARE(label("ExpertResult")->text(), QString());
        QCOMPARE(label("CalcBox")->text(), QString());
    }

    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Label") << "Label" << "Enter Number or Choose From List" << twipsRect(120, 360, 6015, 255);
        QTest::newRow("HowManyDice") << "HowManyDice" << "How Many Dice?" << twipsRect(360, 720, 1815, 375);
        QTest::newRow("NumOfDice") << "NumOfDice" << "1" << twipsRect(2280, 720, 1455, 315);
        QTest::newRow("DiceSizeTXT") << "DiceSizeTXT" << "How Many Sides?" << twipsRect(360, 1440, 1815, 495);
        QTest::newRow("DiceSize") << "DiceSize" << "4" << twipsRect(2280, 1440, 1455, 315);
        QTest::newRow("ModifierTXT") << "ModifierTXT" << "Modifier: (+/- X)" << twipsRect(1440, 2160, 735, 375);
        QTest::newRow("Modifier") << "Modifier" << "+0" << twipsRect(2280, 2160, 1455, 315);
        QTest::newRow("Roll") << "Roll" << "Roll" << twipsRect(4320, 1320, 1695, 735);
        QTest::newRow("ExpertResultFrame") << "ExpertResultFrame" << "Result" << twipsRect(1560, 3480, 1935, 1335);
        QTest::newRow("ExpertResult") << "ExpertResult" << "" << twipsRect(240, 360, 1455, 855);
        QTest::newRow("CalcBox") << "CalcBox" << "" << twipsRect(240, 3840, 1215, 735);
        QTest::newRow("ClearExpert") << "ClearExpert" << "Clear Results" << twipsRect(3960, 3840, 2175, 495);
    }

    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QWidget *w = main->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), rect);
        QString shown;
        if (auto *l = qobject_cast<QLabel *>(w))
            shown = l->text();
        else if (auto *b = qobject_cast<QPushButton *>(w))
            shown = b->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            shown = c->currentText();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            shown = g->title();
        QCOMPARE(shown, text);
    }

    // Faces and alignments are checked for every window in tst_layout.
    void looksAsDesigned()
    {
        QCOMPARE(label("ExpertResult")->parentWidget()->objectName(), QStringLiteral("ExpertResultFrame"));
        QVERIFY(label("ModifierTXT")->wordWrap());
    }

    // A fitting label wraps unless told not to; then its text stays on one
    // line, in smaller type where it must.
    void aFittingLabelKeepsToItsWordWrap()
    {
        FittingLabel label(7.0);
        placeLabel(&label, "Fitting", QStringLiteral("3d6, Modifier: +2"), QRect(0, 0, 61, 49), Qt::AlignRight);
        label.setFont(makeFont("Arial", 8.25));
        QVERIFY(label.wordWrap());
        QVERIFY(label.showsAllText());
        QCOMPARE(label.shownFont().pointSizeF(), 8.25);
        label.setWordWrap(false);
        QVERIFY(!label.showsAllText());
        QCOMPARE(label.shownFont().pointSizeF(), 7.0);
    }

    void rollWithTheInitialTexts()
    {
        testing::SeededDraws draws(99);
        for (int i = 0; i < 200; ++i) {
            roll();
            QCOMPARE(label("CalcBox")->text(), QStringLiteral("1d4, Modifier: +0"));
            const int total = label("ExpertResult")->text().toInt();
            QVERIFY(total >= 1 && total <= 4);
        }
        QCOMPARE(draws.taken(), 200L);
    }

    void rollUsesTypedAndChosenTexts_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("modifier");
        QTest::addColumn<float>("draw");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("result");
        QTest::newRow("3d6+2 high") << "3" << "6" << "+2" << LargestDraw << "3d6, Modifier: +2" << "20";
        QTest::newRow("15d8 low") << "15" << "8" << "+0" << 0.0f << "15d8, Modifier: +0" << "15";
        QTest::newRow("clamped") << "1" << "4" << "-10" << LargestDraw << "1d4, Modifier: -10" << "0";
        QTest::newRow("2.5 dice") << "2.5" << "4" << "+0" << LargestDraw << "2.5d4, Modifier: +0" << "10";
        QTest::newRow("0 dice") << "0" << "6" << "+3" << 0.5f << "0d6, Modifier: +3" << "3";
    }

    void rollUsesTypedAndChosenTexts()
    {
        QFETCH(QString, dice);
        QFETCH(QString, sides);
        QFETCH(QString, modifier);
        QFETCH(float, draw);
        QFETCH(QString, echo);
        QFETCH(QString, result);
        type("NumOfDice", dice);
        type("DiceSize", sides);
        box("Modifier")->setCurrentIndex(box("Modifier")->findText(modifier)); // chosen from the list
        QCOMPARE(box("Modifier")->currentText(), modifier);
        testing::ScriptedDraws draws({draw});
        roll();
        QCOMPARE(label("CalcBox")->text(), echo);
        QCOMPARE(label("ExpertResult")->text(), result);
        QCOMPARE(box("NumOfDice")->currentText(), dice);
        QCOMPARE(box("DiceSize")->currentText(), sides);
    }

    // Typing "2" must not turn into the entry "20" on its own.
    void typedTextIsNotCompleted()
    {
        type("DiceSize", QStringLiteral("2"));
        type("Modifier", QStringLiteral("-"));
        QTest::keyClicks(box("Modifier")->lineEdit(), QStringLiteral("1"));
        testing::ScriptedDraws draws({LargestDraw});
        roll();
        QCOMPARE(box("DiceSize")->currentText(), QStringLiteral("2"));
        QCOMPARE(box("Modifier")->currentText(), QStringLiteral("-1"));
        QCOMPARE(label("CalcBox")->text(), QStringLiteral("1d2, Modifier: -1"));
        QCOMPARE(label("ExpertResult")->text(), QStringLiteral("1"));
    }

    void emptyModifierBecomesZero()
    {
        type("Modifier", QString());
        QCOMPARE(box("Modifier")->currentText(), QString());
        testing::ScriptedDraws draws({0.0f});
        roll();
        QCOMPARE(box("Modifier")->currentText(), QStringLiteral("0"));
        QCOMPARE(label("CalcBox")->text(), QStringLiteral("1d4, Modifier: 0"));
        QCOMPARE(label("ExpertResult")->text(), QStringLiteral("1"));
    }

    // Enter in a box, on a value that is not in its list, adds no entry and
    // does not roll; the box keeps what was typed.
    void enterInABoxKeepsTheListAndDoesNotRoll_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("dice") << "NumOfDice" << "12" << int(Qt::Key_Return)
                              << QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
        QTest::newRow("sides") << "DiceSize" << "8" << int(Qt::Key_Enter)
                               << QStringList({"4", "6", "10", "12", "20", "100"});
        QTest::newRow("modifier") << "Modifier" << "+15" << int(Qt::Key_Return)
                                  << QStringList({"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10",
                                                  "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"});
    }

    void enterInABoxKeepsTheListAndDoesNotRoll()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QStringList, entries);
        QComboBox *list = box(qPrintable(name));
        type(qPrintable(name), text);
        QVERIFY(list->lineEdit()->hasFocus());
        QTest::keyClick(list->lineEdit(), Qt::Key(key));
        QStringList now;
        for (int i = 0; i < list->count(); ++i)
            now << list->itemText(i);
        QCOMPARE(now, entries);
        QCOMPARE(list->currentText(), text);
        QCOMPARE(label("ExpertResult")->text(), QString());
        QCOMPARE(label("CalcBox")->text(), QString());
    }

    void clearKeepsTheBoxes()
    {
        type("NumOfDice", QStringLiteral("7"));
        roll();
        QTest::mouseClick(button("ClearExpert"), Qt::LeftButton);
        QCOMPARE(label("ExpertResult")->text(), QString());
        QCOMPARE(label("CalcBox")->text(), QString());
        QCOMPARE(box("NumOfDice")->currentText(), QStringLiteral("7"));
        QCOMPARE(box("DiceSize")->currentText(), QStringLiteral("4"));
        QCOMPARE(box("Modifier")->currentText(), QStringLiteral("+0"));
    }

    // A roll that cannot be made echoes, uses its draw, says what is wrong,
    // shows no number, and leaves the boxes as they were typed.
    void failedRollSaysWhyAndShowsNoNumber_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fix");
        QTest::newRow("letters") << "three" << "6" << "The number of dice, \"three\", is not a number"
                                 << "NumOfDice";
        QTest::newRow("empty sides") << "3" << "" << "The number of sides is empty" << "DiceSize";
        QTest::newRow("overflow") << "1" + QString(200, '0') << "1" + QString(200, '0') << "too large to compute"
                                  << "NumOfDice";
    }

    void failedRollSaysWhyAndShowsNoNumber()
    {
        QFETCH(QString, dice);
        QFETCH(QString, sides);
        QFETCH(QString, message);
        QFETCH(QString, fix);
        testing::SeededDraws draws(3);
        roll(); // an earlier result that must not stand for the failed roll
        QVERIFY(!label("ExpertResult")->text().isEmpty());

        type("NumOfDice", dice);
        type("DiceSize", sides);
        roll();
        QCOMPARE(draws.taken(), 2L);
        QCOMPARE(label("CalcBox")->text(), QStringLiteral("%1d%2, Modifier: +0").arg(dice, sides));
        QCOMPARE(label("ExpertResult")->text(), QString());
        QCOMPARE(box("NumOfDice")->currentText(), dice);
        QCOMPARE(box("DiceSize")->currentText(), sides);

        QMessageBox *error = rollError();
        QVERIFY(error);
        QTRY_VERIFY(error->isVisible());
        QVERIFY2(error->text().contains(message), qPrintable(error->text()));
        // The warning's picture, drawn for this screen's density.
        const QPixmap icon = error->iconPixmap();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.devicePixelRatio(), main->devicePixelRatio());

        // The program goes on: the message closes, the next roll works.
        QPointer<QMessageBox> guard(error);
        error->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(guard.isNull());
        // The box the message named is ready for the fix, its text selected.
        QComboBox *named = box(qPrintable(fix));
        QCOMPARE(main->focusWidget(), named);
        QCOMPARE(named->lineEdit()->selectedText(), named->currentText());
        type("NumOfDice", QStringLiteral("2"));
        type("DiceSize", QStringLiteral("6"));
        roll();
        const int total = label("ExpertResult")->text().toInt();
        QVERIFY(total >= 2 && total <= 12);
    }

    // A total is read whole however long it is: in its own box, in smaller
    // type where it must be, or in the strip above when even that is too
    // small; the label's text is the plain number.
    void longTotalsAreShownWhole_data()
    {
        QTest::addColumn<QString>("modifier");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("inItsBox");
        QTest::addColumn<qreal>("points");
        QTest::newRow("2 digits, as designed") << "+12" << 2 << true << 36.0;
        QTest::newRow("18 digits") << "+100000000000000000" << 18 << true << 0.0;
        QTest::newRow("300 digits") << "+1" + QString(299, '0') << 300 << false << 0.0;
    }

    void longTotalsAreShownWhole()
    {
        QFETCH(QString, modifier);
        QFETCH(int, digits);
        QFETCH(bool, inItsBox);
        QFETCH(qreal, points);
        type("NumOfDice", QStringLiteral("0")); // the total is the modifier
        type("Modifier", modifier);
        testing::ScriptedDraws draws({0.5f});
        roll();

        auto *result = qobject_cast<FittingLabel *>(label("ExpertResult"));
        QVERIFY(result);
        QCOMPARE(result->text().size(), digits);
        QVERIFY(result->text().startsWith(modifier.mid(1, 16)));
        QCOMPARE(result->toolTip(), result->text());
        QVERIFY(result->accessibleName().contains(result->text()));

        QWidget *frame = result->parentWidget();
        if (inItsBox) {
            // ExpertResultFrame at 1560, 3480, 1935, 1335 twips, ExpertResult
            // in it at 240, 360, 1455, 855 twips.
            QCOMPARE(frame->geometry(), QRect(104, 232, 129, 89));
            QCOMPARE(result->geometry(), QRect(16, 24, 97, 57));
        } else {
            // Nothing else shown in the panel lies under the wide strip.
            for (QWidget *w : main->findChild<QWidget *>(QStringLiteral("ExpertFrame"))->findChildren<QWidget *>()) {
                if (w->parentWidget() == frame->parentWidget() && w != frame && w->isVisible())
                    QVERIFY2(!w->geometry().intersects(frame->geometry()), qPrintable(w->objectName()));
            }
        }
        QVERIFY(frame->parentWidget()->rect().contains(frame->geometry()));
        QVERIFY(frame->rect().contains(result->geometry()));

        const QFont shown = result->shownFont();
        if (points > 0)
            QCOMPARE(shown.pointSizeF(), points);
        QVERIFY(shown.pointSizeF() >= 7.0);
        // Laid out by the toolkit's own text drawing, wrapped anywhere, the
        // whole number stands inside the label.
        QCOMPARE(misfit(result, Qt::TextWrapAnywhere | Qt::AlignHCenter), QString());
        QVERIFY(result->showsAllText());
        // And it is the largest face that does so, a quarter point apart.
        if (shown.pointSizeF() < result->font().pointSizeF()) {
            QFont larger = shown;
            larger.setPointSizeF(shown.pointSizeF() + 0.25);
            QVERIFY(!misfit(result, Qt::TextWrapAnywhere | Qt::AlignHCenter, larger).isEmpty());
        }

        // The same again: a second long total is placed as the first was,
        // whatever box the first left it in.
        const QRect placed = frame->geometry();
        roll();
        QCOMPARE(frame->geometry(), placed);
        QVERIFY(result->showsAllText());

        // Cleared, the result goes back to its own box.
        QTest::mouseClick(button("ClearExpert"), Qt::LeftButton);
        QCOMPARE(frame->geometry(), QRect(104, 232, 129, 89)); // its own twips, as above
    }

    // An echo wider than its label breaks inside a word and shows whole.
    void longEchoesWrapAnywhere()
    {
        type("NumOfDice", QStringLiteral("999999999"));
        type("DiceSize", QStringLiteral("999999999"));
        roll();
        auto *echo = qobject_cast<FittingLabel *>(label("CalcBox"));
        QVERIFY(echo);
        QCOMPARE(echo->text(), QStringLiteral("999999999d999999999, Modifier: +0"));
        QCOMPARE(echo->toolTip(), echo->text());
        const QFont shown = echo->shownFont();
        QVERIFY(shown.pointSizeF() >= 7.0);
        QCOMPARE(misfit(echo, Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::AlignRight), QString());
        QVERIFY(echo->showsAllText());
    }

    // An echo too long for its box even in the smallest face is drawn in
    // that face, in whole lines only, the last of them ending in an
    // ellipsis; the label keeps the whole text.
    void overlongEchoEndsInAnEllipsisOnItsLastWholeLine()
    {
        type("NumOfDice", QString(60, '1'));
        type("DiceSize", QString(60, '2'));
        type("Modifier", "+" + QString(60, '3'));
        roll();
        auto *echo = qobject_cast<FittingLabel *>(label("CalcBox"));
        QCOMPARE(echo->text(), QString(60, '1') + "d" + QString(60, '2') + ", Modifier: +" + QString(60, '3'));
        QVERIFY(!echo->showsAllText());
        QCOMPARE(echo->shownFont().pointSizeF(), 7.0);

        // Ink only above the end of the last line that shows whole.
        const QImage drawn = echo->grab().toImage();
        const qreal ratio = drawn.devicePixelRatio();
        const qreal lineHeight = QFontMetricsF(echo->shownFont()).height();
        const int wholeLines = int(echo->height() / lineHeight);
        const QList<int> ink = inkByRow(drawn);
        const auto inked = [](int dark) { return dark > 0; };
        const qsizetype lowestInk = ink.size() - 1 - (std::find_if(ink.rbegin(), ink.rend(), inked) - ink.rbegin());
        QVERIFY(lowestInk >= 0);
        // (Scaled, glyphs snap to device pixels: a pixel of slack.)
        QVERIFY2(lowestInk / ratio < wholeLines * lineHeight + 1,
                 qPrintable(QStringLiteral("ink at %1 of %2 whole lines of %3 px").arg(lowestInk / ratio)
                                .arg(wholeLines).arg(lineHeight)));
    }

    // The line after the last whole one does not show at all: not below
    // the whole lines, nor drawn anywhere else.
    void theLineThatDoesNotShowIsNotDrawn()
    {
        FittingLabel echo(7.0);
        placeLabel(&echo, "Echo", QString(), QRect(0, 0, 81, 49), Qt::AlignRight);
        echo.setFont(makeFont("Arial", 7.0));
        echo.setWordWrap(true);
        const QFontMetricsF metrics(echo.font());
        const int perLine = int(81 / metrics.horizontalAdvance(QLatin1Char('1')));
        const int wholeLines = int(49 / metrics.height());
        QVERIFY(wholeLines >= 3);
        // Lines of ones, then the line that does not show: eights.
        echo.setText(QString(perLine * wholeLines, '1') + QString(400, '8'));
        QVERIFY(!echo.showsAllText());
        const QImage drawn = echo.grab().toImage();
        const qreal ratio = drawn.devicePixelRatio();
        const QList<int> ink = inkByRow(drawn);
        const auto inkIn = [&](int line) {
            const int from = int(line * metrics.height() * ratio), to = int((line + 1) * metrics.height() * ratio);
            return std::accumulate(ink.begin() + from, ink.begin() + to, 0);
        };
        // The first two lines are alike: eights drawn over ones would add to one.
        const int first = inkIn(0), second = inkIn(1);
        QVERIFY(second > 0);
        QVERIFY2(first <= second * 1.2 && second <= first * 1.2,
                 qPrintable(QStringLiteral("%1 and %2 dark pixels").arg(first).arg(second)));
    }

    // Characters that take no room do not hide the ones that do: the echo
    // is drawn as it is without them.
    void anEchoShowsWhatFitsWhateverItsCharacters_data()
    {
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("echoed");
        // What draws nothing is not echoed.
        QTest::newRow("zero-width spaces") << QString(1000, QChar(0x200B)) << QString();
        QTest::newRow("zero-width joiners") << QString(3000, QChar(0x200D)) << QString();
        QTest::newRow("combining marks") << QString(1000, QChar(0x0301)) << QString(1000, QChar(0x0301));
    }

    void anEchoShowsWhatFitsWhateverItsCharacters()
    {
        QFETCH(QString, added);
        QFETCH(QString, echoed);
        const auto inkRows = [this] {
            const QList<int> ink = inkByRow(label("CalcBox")->grab().toImage());
            return int(std::count_if(ink.begin(), ink.end(), [](int dark) { return dark > 0; }));
        };
        type("Modifier", QStringLiteral("+0"));
        roll();
        const int plain = inkRows();
        QVERIFY(plain > 0);

        box("Modifier")->setEditText("+0" + added); // as a paste puts it
        roll();
        auto *echo = qobject_cast<FittingLabel *>(label("CalcBox"));
        QCOMPARE(echo->text(), "1d4, Modifier: +0" + echoed);
        const int rows = inkRows();
        QVERIFY2(rows >= plain, qPrintable(QStringLiteral("%1 rows of ink, %2 without").arg(rows).arg(plain)));
        QVERIFY(echo->showsAllText());
    }

    // Marks spread over many characters are all drawn: only a run of more
    // than 30 on one character is cut short. Forty accented letters written
    // as a letter and a mark draw as the same forty written as one.
    void marksOnManyCharactersAreAllDrawn()
    {
        const auto ink = [](const QString &text) {
            FittingLabel label(7.0);
            placeLabel(&label, "Echo", text, QRect(0, 0, 400, 40), Qt::AlignLeft);
            label.setFont(makeFont("Arial", 8.25));
            const QList<int> rows = inkByRow(label.grab().toImage());
            return std::accumulate(rows.begin(), rows.end(), 0);
        };
        const int composed = ink(QString(40, QChar(0x00E9)));
        const int decomposed = ink(QStringLiteral("e\u0301").repeated(40));
        QVERIFY(composed > 0);
        QVERIFY2(decomposed > composed * 0.9 && decomposed < composed * 1.1,
                 qPrintable(QStringLiteral("%1 dark pixels, %2 written as one").arg(decomposed).arg(composed)));
    }

    // Marks past the 30 that one character carries change nothing that is
    // drawn, the ellipsis line included: it starts where it would without
    // them, not on a mark or short of its first character.
    void marksLeftOutShiftNoLine()
    {
        bool whole = true;
        const auto drawn = [&whole](int marks) {
            FittingLabel label(7.0);
            const QString accented = QStringLiteral("e") + QString(marks, QChar(0x0301));
            placeLabel(&label, "Echo", accented.repeated(12) + QString(400, '8'), QRect(0, 0, 81, 49), Qt::AlignLeft);
            label.setFont(makeFont("Arial", 7.0));
            whole = label.showsAllText();
            return label.grab().toImage();
        };
        const QImage most = drawn(30);
        QVERIFY(!whole); // it ends in an ellipsis
        QCOMPARE(drawn(45), most);
        QVERIFY(most != drawn(0)); // the marks are drawn
    }

    // The longest texts the boxes take: the roll lays out only the lines its
    // labels can show, however long the texts.
    void aRollOnTheLongestTextsLaysOutOnlyWhatShows_data()
    {
        QTest::addColumn<QChar>("filler");
        QTest::newRow("digits") << QChar('0');
        QTest::newRow("marks on a digit") << QChar(0x0301); // each drawn, though out of sight
    }

    void aRollOnTheLongestTextsLaysOutOnlyWhatShows()
    {
#ifndef Q_OS_LINUX
        QSKIP("The layouts are counted where the toolkit's calls can be stood in for: on Linux");
#endif
        QFETCH(QChar, filler);
        for (const char *name : {"NumOfDice", "DiceSize", "Modifier"})
            box(name)->setEditText('0' + QString(box(name)->lineEdit()->maxLength() - 2, filler) + '1');
        const int before = layoutcount::lines;
        const qsizetype charactersBefore = layoutcount::characters;
        roll();
        label("CalcBox")->repaint();
        label("ExpertResult")->repaint();
        const int lines = layoutcount::lines - before;
        // Each size tried takes at most the few lines that fit.
        QVERIFY2(lines < 200, qPrintable(QString::number(lines)));
        // And only what can show is laid out: far less than the 98314
        // characters of the echo.
        const qsizetype characters = layoutcount::characters - charactersBefore;
        QVERIFY2(characters < 5000, qPrintable(QString::number(characters)));
        QCOMPARE(label("CalcBox")->text().size(), 3 * 32767 + 13);
    }

    // What does not fit in a box is not dropped without a word.
    void aPastePastWhatABoxHoldsIsToldOf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("named");
        QTest::newRow("dice") << "NumOfDice" << "How Many Dice?";
        QTest::newRow("sides") << "DiceSize" << "How Many Sides?";
        QTest::newRow("modifier") << "Modifier" << "Modifier";
    }

    void aPastePastWhatABoxHoldsIsToldOf()
    {
        QFETCH(QString, name);
        QFETCH(QString, named);
        QLineEdit *edit = box(qPrintable(name))->lineEdit();
        QCOMPARE(edit->maxLength(), 32767);
        QGuiApplication::clipboard()->setText(QString(50000, ' ') + '7' + QString(50000, ' '));
        edit->setFocus();
        edit->selectAll();
        edit->paste();
        auto *message = main->findChild<QMessageBox *>(QStringLiteral("BoxFull"));
        QVERIFY(message);
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("The box \"%1\" holds at most 32767 characters, so "
                                                 "the end of what was typed or pasted was left out.").arg(named));
        QCOMPARE(edit->text().size(), 32767);
    }

    // A number copied from a cell or a line ends in a line break; the box
    // shows it as the space it is read as, and so does the message. The echo
    // shows the number without the white space around it. The paste, made
    // as a user makes it, is one step that Undo takes back and Redo again.
    void pastedLineBreaksBecomeSpaces_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("echoed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        QTest::newRow("line end") << "3\n" << "3 " << "3" << "12" << QString();
        QTest::newRow("CR LF") << "3\r\n" << "3  " << "3" << "12" << QString();
        QTest::newRow("tab") << "3\t" << "3 " << "3" << "12" << QString();
        QTest::newRow("two lines") << "3\n4" << "3 4" << "3 4" << QString()
                                   << "The number of dice, \"3 4\", is not a number. "
                                      "Type how many dice to roll, such as 3.";
    }

    void pastedLineBreaksBecomeSpaces()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, echoed);
        QFETCH(QString, result);
        QFETCH(QString, error);
        type("NumOfDice", QStringLiteral("7"));
        QLineEdit *edit = box("NumOfDice")->lineEdit();
        QGuiApplication::clipboard()->setText(pasted);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), shown);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("7"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit->text(), shown);

        testing::ScriptedDraws draws({LargestDraw});
        roll();
        QCOMPARE(label("CalcBox")->text(), echoed + "d4, Modifier: +0");
        QCOMPARE(label("ExpertResult")->text(), result);
        if (!error.isEmpty()) {
            QVERIFY(rollError());
            QCOMPARE(rollError()->text(), error);
        }
    }

    // The wheel as the platform delivers it: to the window, at the pointer.
    // Over a box the user is not in, it changes neither that box nor where
    // the keys go, which would replace what was typed with an entry of the
    // list, past Ctrl+Z.
    void theWheelChangesOnlyTheBoxInUse()
    {
        type("NumOfDice", QStringLiteral("2"));
        type("DiceSize", QStringLiteral("6"));
        QComboBox *dice = box("NumOfDice");
        QComboBox *sides = box("DiceSize");
        const auto wheelOver = [&](QComboBox *target) {
            const QPoint at = target->mapTo(main.get(), target->rect().center());
            QWheelEvent notch(at, main->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&notch);
            // As the platform's event comes, spontaneous: sendEvent() would
            // make it one that the program sent itself.
            QApplication::instance()->notify(main->windowHandle(), &notch);
        };
        wheelOver(dice);
        QCOMPARE(dice->currentText(), QStringLiteral("2"));
        QVERIFY(sides->hasFocus());
        QVERIFY(!dice->hasFocus());
        QCOMPARE(sides->currentText(), QStringLiteral("6"));

        // In the box, the wheel goes through the list as before.
        sides->setCurrentIndex(2);
        wheelOver(sides);
        QCOMPARE(sides->currentText(), QStringLiteral("12"));
        QVERIFY(sides->hasFocus());
    }

    // Space held on Roll, on an X server too busy to pair the key's repeats:
    // each repeat comes as a release and a press at the same time, and the
    // first release clicks Roll. The repeats then neither close the message
    // nor, once it is closed, type over the box's text; a new press does.
    void aHeldKeyClicksOnce()
    {
        type("NumOfDice", QStringLiteral("x"));
        QPushButton *rollButton = button("Roll");
        rollButton->setFocus();
        const auto send = [](QWidget *to, QEvent::Type type, quint64 at) {
            QKeyEvent stroke(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            stroke.setTimestamp(at);
            QApplication::sendEvent(to, &stroke);
        };
        send(rollButton, QEvent::KeyPress, 1000);
        send(rollButton, QEvent::KeyRelease, 1660);
        QPointer<QMessageBox> error = rollError();
        QVERIFY(error);
        QTRY_VERIFY(error->isVisible());
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == error);
        const QPointer<QWidget> ok = QApplication::focusWidget();
        send(ok, QEvent::KeyPress, 1660);
        for (quint64 at = 1700; at < 2500 && ok; at += 40) {
            send(ok, QEvent::KeyRelease, at);
            if (ok)
                send(ok, QEvent::KeyPress, at);
        }
        QVERIFY(!error.isNull());
        send(ok, QEvent::KeyRelease, 2500);
        QVERIFY(!error.isNull());
        QVERIFY(error->isVisible());

        send(ok, QEvent::KeyPress, 3000);
        send(ok, QEvent::KeyRelease, 3100);
        QTRY_VERIFY(error.isNull());
        QCOMPARE(box("NumOfDice")->currentText(), QStringLiteral("x"));
        QCOMPARE(box("NumOfDice")->lineEdit()->selectedText(), QStringLiteral("x"));
        // Held in the box, the key types its repeats.
        QCOMPARE(main->focusWidget(), box("NumOfDice"));
        for (quint64 at = 3200; at < 3400; at += 40) {
            send(main->focusWidget(), QEvent::KeyPress, at);
            send(main->focusWidget(), QEvent::KeyRelease, at + 40);
        }
        QCOMPARE(box("NumOfDice")->currentText(), QStringLiteral("     "));
    }

    // Ctrl+Q quits from a message as from the window.
    void quitWorksInAMessage()
    {
        QMessageBox *error = activeRollError();
        QVERIFY(error);
        QSignalSpy quit(main.get(), &MainWindow::quitRequested);
        QTest::keyClick(error, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
    }

    // Markup typed into a box is quoted as it was typed: the message draws
    // no picture and no bold type from it.
    void aMessageShowsMarkupAsTyped()
    {
        type("NumOfDice", QStringLiteral("<img src=x><b>3</b>"));
        roll();
        QMessageBox *error = rollError();
        QVERIFY(error);
        auto *text = error->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QVERIFY(text->text().contains(QStringLiteral("\"<img src=x><b>3</b>\"")));
        QCOMPARE(text->textFormat(), Qt::PlainText);
    }

    // Ctrl+C copies the message, to paste where help is asked for.
    void aMessageCopiesItsText()
    {
        QMessageBox *error = activeRollError();
        QVERIFY(error);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(error, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            QStringLiteral("The number of dice, \"x\", is not a number. Type how many dice to roll, such as 3.")));
    }

    void switchingModesKeepsEverything()
    {
        type("NumOfDice", QStringLiteral("3"));
        testing::ScriptedDraws draws({LargestDraw});
        roll();
        QTest::mouseClick(button("SwitchToSimple"), Qt::LeftButton);
        QTest::mouseClick(button("oned4"), Qt::LeftButton);
        QTest::mouseClick(button("SwitchToExpert"), Qt::LeftButton);
        QCOMPARE(label("ExpertResult")->text(), QStringLiteral("12"));
        QCOMPARE(label("CalcBox")->text(), QStringLiteral("3d4, Modifier: +0"));
        QCOMPARE(box("NumOfDice")->currentText(), QStringLiteral("3"));
        QCOMPARE(label("SimpleResult")->text(), QStringLiteral("4"));
    }
};

QTEST_MAIN(TestExpertPanel)
#include "tst_expertpanel.moc"
