// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "shell/aboutwindow.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"
#include "testing.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace rulvane;
using testing::control;

// Every caption fits its control, at whatever scale the screen runs
// (run with QT_SCALE_FACTOR 1, 1.5 and 2), and pictures stay sharp.
class TestLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    // Gives a caption as it is painted, without its mnemonic marks. The doubled ampersand is
    // parked as \x01 first, because removing single ampersands would otherwise take both halves of
    // it: "Save && &Quit" becomes "Save & Quit".
    static QString shown(QString text)
    {
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }

    // Where a caption does not fit, say which and by how much.
    static QStringList misfits(QWidget *window)
    {
        QStringList found;
        // The search goes through all nested children. isVisibleTo skips controls that are hidden
        // within the window, so a caption is measured only in the mode that shows it. Labels
        // without text, such as pictures, match none of the branches below.
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window))
                continue;
            const QFontMetrics fm = w->fontMetrics();
            if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
                const QString text = label->text();
                if (label->wordWrap()) {
                    // The height of 10000 leaves the width as the only limit on wrapping, so the
                    // result tells how tall the text grows. A single word too long to wrap still
                    // comes out wider than the label, hence the width check as well.
                    const QRect needed = fm.boundingRect(QRect(0, 0, label->width(), 10000),
                                                         Qt::TextWordWrap | label->alignment(), text);
                    // The last line's baseline must be inside; its descent may touch the edge.
                    if (needed.height() - fm.descent() > label->height() || needed.width() > label->width())
                        found << QStringLiteral("%1 needs %2x%3 in %4x%5").arg(label->objectName()).arg(needed.width())
                                     .arg(needed.height()).arg(label->width()).arg(label->height());
                } else if (fm.horizontalAdvance(text) > label->width() || fm.ascent() > label->height()) {
                    // A single line is held to its ascent only, so its descent may run past the
                    // label's edge.
                    found << QStringLiteral("%1 needs %2x%3 in %4x%5").arg(label->objectName())
                                 .arg(fm.horizontalAdvance(text)).arg(fm.ascent()).arg(label->width()).arg(label->height());
                }
            } else if (auto *button = qobject_cast<QPushButton *>(w)) {
                // A button needs six pixels beyond its text, so a 50-pixel caption wants a width
                // of 56. Its height must hold the full font height, descent included.
                const int needed = fm.horizontalAdvance(shown(button->text())) + 6;
                if (needed > button->width() || fm.height() > button->height())
                    found << QStringLiteral("%1 needs %2 in %3").arg(button->objectName()).arg(needed).arg(button->width());
            } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
                if (fm.horizontalAdvance(frame->title()) > frame->width())
                    found << frame->objectName();
            }
        }
        return found;
    }

private slots:
    // Runs before each test function and each data row, so every one starts from a new shell at
    // the splash. If the splash is not exposed, the test itself is skipped.
    void init()
    {
        shell = std::make_unique<Shell>();
        shell->start();
        QVERIFY(QTest::qWaitForWindowExposed(shell->splash()));
    }

    // Runs after failed tests too. Without it the old shell would still be alive while init
    // constructs the next one.
    void cleanup() { shell.reset(); }

    void splashCaptionsFit()
    {
        QVERIFY2(misfits(shell->splash()).isEmpty(), qPrintable(misfits(shell->splash()).join("; ")));
        const QPixmap logo = control<QLabel>(shell->splash(), "imgLogo")->pixmap();
        // A pixmap with a lower ratio than the screen's would be stretched and blurred; a higher
        // one is merely scaled down.
        QVERIFY(logo.devicePixelRatio() >= shell->splash()->devicePixelRatio());
    }

    void mainCaptionsFitWithResultsShown()
    {
        // Must be in place before the first click, since the roll takes its draw from here.
        testing::ScriptedDraws draws({LargestDraw});
        QVERIFY(testing::pressSpaceOnSplash(*shell));
        MainWindow *main = shell->main();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTest::mouseClick(control<QPushButton>(main, "fivedhundred"), Qt::LeftButton); // the widest result
        QVERIFY2(misfits(main).isEmpty(), qPrintable(misfits(main).join("; ")));
        // The first check passed over the hidden expert controls, so this mode is measured
        // separately, after a roll has had its chance to fill the result.
        main->ShowExpertMode();
        QTest::mouseClick(control<QPushButton>(main, "Roll"), Qt::LeftButton);
        QVERIFY2(misfits(main).isEmpty(), qPrintable(misfits(main).join("; ")));
    }

    // Every named label's face and alignment, in every window, from one
    // table. Unlisted faces are the windows' Arial 8.25.
    void labelsLookAsDesigned_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("style"); // b bold, i italic, u underlined
        QTest::addColumn<int>("alignment");
        const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
        // The typed parameters matter: QtTest demands that each streamed value has exactly its
        // column's type, and a bare 12 or 36 would arrive as int instead of qreal.
        const auto row = [](const char *window, const char *name, const char *family, qreal points,
                            const char *style, int alignment) {
            // The window is part of the row's name because lblVersion occurs in both splash and
            // about.
            QTest::addRow("%s %s", window, name) << window << name << family << points << style << alignment;
        };
        row("splash", "lblProductName", "Arial", 32.25, "b", left);
        row("splash", "lblTitleTop", "Arial", 15.75, "biu", right);
        row("splash", "Label1", "Arial", 15.75, "b", centre);
        row("splash", "lblPlatform", "Arial", 15.75, "b", right);
        row("splash", "lblVersion", "Arial", 12, "b", right);
        row("splash", "lblCopyright", "Arial", 8.25, "", right);
        row("splash", "lblCompany", "Arial", 8.25, "", right);
        row("splash", "lblWarning", "Arial", 8.25, "", left);
        row("main", "SimpleResult", "Arial", 36, "", centre);
        row("main", "DiceType", "Arial", 15.75, "", right);
        row("main", "Label", "MS Sans Serif", 8.25, "u", centre);
        row("main", "HowManyDice", "Arial", 8.25, "", right);
        row("main", "DiceSizeTXT", "Arial", 8.25, "", right);
        row("main", "ModifierTXT", "Arial", 8.25, "", right);
        row("main", "ExpertResult", "Arial", 36, "", centre);
        row("main", "CalcBox", "Arial", 8.25, "", right);
        row("about", "lblTitle", "Arial", 8.25, "", left);
        row("about", "lblVersion", "Arial", 8.25, "", left);
        row("about", "lblDescription", "Arial", 8.25, "", centre);
        row("about", "lblDisclaimer", "Arial", 8.25, "", left);
    }

    void labelsLookAsDesigned()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(QString, style);
        QFETCH(int, alignment);
        // Any window other than the splash is reached by pressing space first, and about is then
        // opened on top of that.
        QWidget *in = shell->splash();
        if (window != QLatin1String("splash")) {
            QVERIFY(testing::pressSpaceOnSplash(*shell));
            in = shell->main();
            if (window == QLatin1String("about")) {
                shell->openAbout();
                in = shell->about();
            }
        }
        // findChild gives null for a missing or renamed label, which fails the row here instead of
        // crashing below.
        auto *label = in->findChild<QLabel *>(name);
        QVERIFY(label);
        const QFont font = label->font();
        // "Arial" is drawn with the installed face that has its metrics.
        if (family == QLatin1String("Arial"))
            QVERIFY2(testing::hasArialMetrics(font), qPrintable(font.family()));
        else
            QCOMPARE(font.family(), family);
        // A font sized in pixels reports -1 here and so fails.
        QCOMPARE(font.pointSizeF(), points);
        // Each style is checked both ways: an empty style demands a font that is neither bold,
        // italic nor underlined.
        QCOMPARE(font.bold(), style.contains('b'));
        QCOMPARE(font.italic(), style.contains('i'));
        QCOMPARE(font.underline(), style.contains('u'));
        // The mask drops the vertical bits, so a label that is left-aligned and vertically centred
        // compares equal to plain left.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    }

    void aboutCaptionsFit()
    {
        QVERIFY(testing::pressSpaceOnSplash(*shell));
        shell->openAbout();
        QVERIFY(QTest::qWaitForWindowExposed(shell->about()));
        QVERIFY2(misfits(shell->about()).isEmpty(), qPrintable(misfits(shell->about()).join("; ")));
        const QPixmap icon = control<QLabel>(shell->about(), "picIcon")->pixmap();
        QVERIFY(icon.devicePixelRatio() >= 1.0);
    }
};

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
