// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "shell/aboutwindow.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"
#include "testing.h"
#include "ui/toolkit.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace rulvane;
using testing::control;

static QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a reader calls a control: its name, or else the label that names it.
static QString heardName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return QString();
    if (!face->text(QAccessible::Name).isEmpty())
        return face->text(QAccessible::Name);
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
}

// What a panel's announcer said: each announcement from its panel, or
// where the toolkit has none, each time readers were told it shows.
class Heard
{
public:
    explicit Heard(QWidget *announcer)
        : announcer_(announcer)
    {
        listening.append(this);
    }
    ~Heard() { listening.removeOne(this); }
    QStringList said;

    static void record(QAccessibleEvent *event)
    {
        for (Heard *heard : listening) {
#if RULVANE_TOOLKIT_ANNOUNCES
            if (event->type() == QAccessible::Announcement && event->object() == heard->announcer_->parentWidget())
                heard->said << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
            if (event->type() == QAccessible::ObjectShow && event->object() == heard->announcer_)
                heard->said << spokenName(heard->announcer_);
#endif
        }
    }

private:
    static inline QList<Heard *> listening;
    QWidget *announcer_;
};

// The objects whose accessible name changed, as a screen reader is told,
// and what was announced.
static QList<QObject *> nameChanges;
static QList<std::pair<QObject *, QString>> announced;
// Each object said to be gone or new, in order.
static QList<std::pair<QObject *, QAccessible::Event>> comings;
// Each object said to take the focus.
static QList<QObject *> focused;
static void recordUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        focused.append(event->object());
    if (event->type() == QAccessible::NameChanged)
        nameChanges.append(event->object());
    if (event->type() == QAccessible::ObjectDestroyed || event->type() == QAccessible::ObjectCreated)
        comings.append({event->object(), event->type()});
#if RULVANE_TOOLKIT_ANNOUNCES
    if (event->type() == QAccessible::Announcement)
        announced.append({event->object(), static_cast<QAccessibleAnnouncementEvent *>(event)->message()});
#endif
    Heard::record(event);
}

// What a screen reader hears, and what the keyboard alone reaches.
class TestAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    MainWindow *main() const { return shell->main(); }

    // Tab from the first control and collect where the focus goes.
    QStringList tabOrder(const char *first, int steps)
    {
        QWidget *start = control<QWidget>(main(), first);
        start->setFocus(Qt::TabFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // the line edit inside a list stands for its list
            if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
                focus = focus->parentWidget();
            visited << (focus ? focus->objectName() : QStringLiteral("(none)"));
        }
        return visited;
    }

private slots:
    // As when a screen reader is running, where the platform has a bridge.
    void initTestCase()
    {
        QAccessible::installUpdateHandler(recordUpdate);
        QAccessible::setActive(true);
        // The screen-reader leg runs this with a bridge up: there the update
        // checks below must run, not be skipped.
        if (qEnvironmentVariableIsSet("RULVANE_SCREEN_READER"))
            QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bridge", 5000);
    }

    void init()
    {
        shell = testing::startPastSplash();
        QVERIFY(shell);
        nameChanges.clear();
    }

    void cleanup() { shell.reset(); }

    void everyControlHasASpokenName()
    {
        shell->openAbout();
        QVERIFY(QTest::qWaitForWindowExposed(shell->about()));
        for (QWidget *window : {static_cast<QWidget *>(main()), static_cast<QWidget *>(shell->about())}) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                const bool control = qobject_cast<QPushButton *>(w) || qobject_cast<QComboBox *>(w);
                const bool result = w->objectName().endsWith(QStringLiteral("Result")) || w->objectName() == "CalcBox";
                if (control || result)
                    QVERIFY2(!heardName(w).isEmpty(), qPrintable(w->objectName()));
            }
        }
    }

    // Every roll is news, said at once wherever the focus is: a
    // notification shown anew, even for the same total twice.
    void everyRollIsSaidAtOnce()
    {
        testing::ScriptedDraws draws({LargestDraw});
        auto *announcer = control<QWidget>(control<QWidget>(main(), "SimpleFrame"), "Announcer");
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(announcer);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Notification);
        // It draws nothing and takes no click.
        QVERIFY(announcer->isHidden());
        QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        Heard heard(announcer);
        QStringList named; // what it is named after each step

        auto *preset = control<QPushButton>(main(), "twodsix");
        preset->setFocus(Qt::TabFocusReason);
        QTest::keyClick(preset, Qt::Key_Space);
        named << spokenName(announcer);
        QTest::keyClick(preset, Qt::Key_Space);
        named << spokenName(announcer);
        QCOMPARE(QApplication::focusWidget(), preset);
        QTest::mouseClick(control<QPushButton>(main(), "ClearSimple"), Qt::LeftButton);
        named << spokenName(announcer);
        const QStringList simple{"Result: 12 from 2d6", "Result: 12 from 2d6", "Results cleared"};
        QCOMPARE(named, simple);

        main()->ShowExpertMode();
        auto *expertAnnouncer = control<QWidget>(control<QWidget>(main(), "ExpertFrame"), "Announcer");
        Heard heardExpert(expertAnnouncer);
        auto *roll = control<QPushButton>(main(), "Roll");
        roll->setFocus(Qt::TabFocusReason);
        QTest::keyClick(roll, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), roll);
        QCOMPARE(spokenName(expertAnnouncer), QStringLiteral("Result: 4 from 1d4, Modifier: +0"));
        QTest::mouseClick(control<QPushButton>(main(), "ClearExpert"), Qt::LeftButton);
        QCOMPARE(spokenName(expertAnnouncer), QStringLiteral("Results cleared"));

        // Readers are told of each, the same total twice too; and nothing
        // when its panel comes back: readers name the panel themselves as
        // the focus moves on to its first button.
        if (QAccessible::isActive()) {
            QCOMPARE(heard.said, simple);
            QCOMPARE(heardExpert.said, QStringList({"Result: 4 from 1d4, Modifier: +0", "Results cleared"}));
            heard.said.clear();
            main()->ShowSimpleMode();
            QCOMPARE(heard.said, QStringList());
        }
    }

    // A failed roll says nothing of a result: the message says it all.
    void aFailedRollIsNotSaidAsAResult()
    {
        main()->ShowExpertMode();
        Heard heard(control<QWidget>(control<QWidget>(main(), "ExpertFrame"), "Announcer"));
        QLineEdit *dice = control<QComboBox>(main(), "NumOfDice")->lineEdit();
        dice->setText(QStringLiteral("x"));
        QTest::mouseClick(control<QPushButton>(main(), "Roll"), Qt::LeftButton);
        QCOMPARE(heard.said, QStringList());
        QCOMPARE(spokenName(control<QWidget>(control<QWidget>(main(), "ExpertFrame"), "Announcer")), QString());
    }

    // Once the message is closed, readers hear that the named box's text is
    // selected, where the toolkit has announcements; elsewhere they say it.
    void theFixIsHeardAsSelected()
    {
        main()->ShowExpertMode();
        auto *sides = control<QComboBox>(main(), "DiceSize");
        sides->lineEdit()->setText(QStringLiteral("x"));
        QTest::mouseClick(control<QPushButton>(main(), "Roll"), Qt::LeftButton);
        QPointer<QMessageBox> message = main()->findChild<QMessageBox *>(QStringLiteral("RollError"));
        QVERIFY(message);
        announced.clear();
        message->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(message.isNull());
        QCOMPARE(sides->lineEdit()->selectedText(), QStringLiteral("x"));
#if RULVANE_TOOLKIT_ANNOUNCES
        QCOMPARE(announced, (QList<std::pair<QObject *, QString>>{{sides, QStringLiteral("Text selected")}}));
#else
        QVERIFY(announced.isEmpty());
#endif
    }

    // Nothing takes a frame's title for its name, as the toolkit would give
    // a widget without one; the message is named as the program's.
    void nothingIsNamedAfterItsFrame()
    {
        shell->openAbout();
        QVERIFY(QTest::qWaitForWindowExposed(shell->about()));
        main()->ShowExpertMode();
        control<QComboBox>(main(), "DiceSize")->lineEdit()->setText(QStringLiteral("x"));
        QTest::mouseClick(control<QPushButton>(main(), "Roll"), Qt::LeftButton);
        auto *message = main()->findChild<QMessageBox *>(QStringLiteral("RollError"));
        QVERIFY(message);
        QCOMPARE(spokenName(message), QStringLiteral("Rulvane"));
        QAccessibleInterface *messageFace = QAccessible::queryAccessibleInterface(message);
        QVERIFY(messageFace->relations(QAccessible::Label).isEmpty());

        for (QWidget *window : {static_cast<QWidget *>(main()), static_cast<QWidget *>(shell->about())}) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                const QString name = spokenName(w);
                for (QWidget *up = w->parentWidget(); up; up = up->parentWidget()) {
                    if (auto *frame = qobject_cast<QGroupBox *>(up))
                        QVERIFY2(name != frame->title(), qPrintable(w->objectName() + " reads " + name));
                }
            }
        }
        QCOMPARE(spokenName(control<QWidget>(main(), "DiceType")), QStringLiteral("Dice rolled: none"));
        QTest::mouseClick(control<QPushButton>(main(), "SwitchToSimple"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(main(), "threedeight"), Qt::LeftButton);
        QCOMPARE(spokenName(control<QWidget>(main(), "DiceType")), QStringLiteral("Dice rolled: 3d8"));
    }

    // Readers keep what they read of a panel while it was away; one shown
    // again comes back to them as new objects, read afresh.
    void aPanelShownAgainIsNewToReaders()
    {
        if (!QAccessible::isActive())
            QSKIP("the toolkit hands events on only while a reader's bridge is up");
        auto *expert = control<QWidget>(main(), "ExpertFrame");
        auto *roll = control<QWidget>(expert, "Roll");
        const auto idOf = [](QWidget *w) { return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)); };
        const QAccessible::Id panelBefore = idOf(expert);
        const QAccessible::Id rollBefore = idOf(roll);
        comings.clear();
        announced.clear();
        main()->ShowExpertMode();
#if RULVANE_TOOLKIT_ANNOUNCES
        // Named, as Orca 48 names no panel whose first control is an
        // editable list.
        QCOMPARE(announced, (QList<std::pair<QObject *, QString>>{{expert, QStringLiteral("Expert Dice Rolling")}}));
#endif
        // Told that the panel went, and then that it is new.
        const QList<std::pair<QObject *, QAccessible::Event>> told = {{expert, QAccessible::ObjectDestroyed},
                                                                       {expert, QAccessible::ObjectCreated}};
        QCOMPARE(comings, told);
        QVERIFY(idOf(expert) != panelBefore);
        QVERIFY(idOf(roll) != rollBefore);
        QCOMPARE(spokenName(expert), QStringLiteral("Expert Dice Rolling"));
    }

    // The splash says what it is and how to go on; About's version is
    // said as a sentence, which readers read among a window's labels.
    void theSplashAndAboutSayWhatTheyAre()
    {
        Shell fresh;
        announced.clear();
        fresh.start();
        QAccessibleInterface *splash = QAccessible::queryAccessibleInterface(fresh.splash());
        QCOMPARE(splash->text(QAccessible::Name), QStringLiteral("Rulvane"));
        QCOMPARE(splash->text(QAccessible::Description), QStringLiteral("Press any key or click to go on."));
#if RULVANE_TOOLKIT_ANNOUNCES
        // Readers that leave a focused window's description out hear it
        // announced, once, as the splash takes the focus.
        if (QAccessible::isActive()) {
            fresh.splash()->activateWindow();
            QTRY_COMPARE(announced.size(), 1);
            QCOMPARE(announced.first().first, fresh.splash());
            QCOMPARE(announced.first().second, QStringLiteral("Press any key or click to go on."));
            QTest::qWait(50);
            QCOMPARE(announced.size(), 1);
        }
#endif
        shell->openAbout();
        QCOMPARE(spokenName(control<QWidget>(shell->about(), "lblVersion")), QStringLiteral("Rulvane version " RULVANE_VERSION));
    }

    void presetsReadAsTheirRoll()
    {
        QCOMPARE(spokenName(control<QWidget>(main(), "twodsix")), QStringLiteral("Roll 2 dice of 6 sides"));
        QCOMPARE(spokenName(control<QWidget>(main(), "oned4")), QStringLiteral("Roll 1 die of 4 sides"));
    }

    // A box is heard by its label and has one value, its text. Readers on
    // Linux take the name from the labelled-by relation, so the box names
    // itself only on Windows: named both ways, it is heard twice there.
    void boxesAreHeardByTheirLabelsWithOneValue_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("windowsName");
        QTest::newRow("dice") << "NumOfDice" << "How Many Dice?" << "How many dice";
        QTest::newRow("sides") << "DiceSize" << "How Many Sides?" << "How many sides";
        QTest::newRow("modifier") << "Modifier" << "Modifier: (+/- X)" << "Modifier, plus or minus";
    }

    void boxesAreHeardByTheirLabelsWithOneValue()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, windowsName);
        main()->ShowExpertMode();
        auto *list = control<QComboBox>(main(), qPrintable(box));
        // "x" is no entry of any list, where the list's current entry is.
        list->lineEdit()->setText(QStringLiteral("x"));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
        QVERIFY(face);
        QStringList labels;
        for (const auto &relation : face->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        QVERIFY2(labels.contains(label), qPrintable(labels.join(", ")));
#ifdef Q_OS_WIN
        QCOMPARE(face->text(QAccessible::Name), windowsName);
#else
        QCOMPARE(face->text(QAccessible::Name), QString());
#endif
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("x"));
#if RULVANE_TOOLKIT_HAS_OBJECT_ATTRIBUTES
        // Where readers are given it, the value they speak for a list.
        QVERIFY(face->attributesInterface());
        using Attributes = QHash<QString, QString>;
        const auto custom = face->attributesInterface()->attributeValue(QAccessible::Attribute::Custom);
        QCOMPARE(custom.value<Attributes>().value(QStringLiteral("valuetext")), QStringLiteral("x"));
#endif
        // Its entry and its list, for readers that look inside.
        QCOMPARE(face->childCount(), 2);
        QCOMPARE(face->child(1)->object(), list->lineEdit());
        QCOMPARE(face->indexOfChild(face->child(0)), 0);
        QVERIFY(face->state().editable);
        QVERIFY(!face->state().expanded);
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(list->view()->isVisible());
        QVERIFY(face->state().expanded);
        list->hidePopup();
    }

    // Moving from one open menu to the next leaves the focus where it was:
    // readers are told of no control behind the open menus.
    void theMenusOpenWithoutTheFocusMovingBehindThem()
    {
        main()->ShowExpertMode();
        auto *sides = control<QComboBox>(main(), "DiceSize");
        sides->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitForWindowActive(main()));
        QTest::keyClick(main(), Qt::Key_F10);
        QCOMPARE(QApplication::activePopupWidget(), control<QWidget>(main(), "MainMenu"));
        focused.clear();
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        auto *help = control<QMenu>(main(), "HelpMenu");
        QCOMPARE(QApplication::activePopupWidget(), help);
        // Opened as F10 opens the first: no item chosen until Down.
        QCOMPARE(help->activeAction(), nullptr);
        QTest::keyClick(help, Qt::Key_Down);
        QCOMPARE(help->activeAction(), control<QAction>(main(), "HelpMenuAbout"));
        // Offscreen, an open menu is the active window, and the toolkit
        // hands nothing back: the screen-reader leg runs this on X11.
        for (QObject *object : std::as_const(focused))
            QVERIFY2(object->inherits("QMenu") || object->inherits("QMenuBar"), qPrintable(object->objectName()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::activePopupWidget(), control<QWidget>(main(), "MainMenu"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), sides);
    }

    void resultsSayTheirValueAndWhatTheyWereOf()
    {
        testing::ScriptedDraws draws({LargestDraw});
        auto *simple = control<QLabel>(main(), "SimpleResult");
        QCOMPARE(spokenName(simple), QStringLiteral("Result: none"));
        QTest::mouseClick(control<QPushButton>(main(), "threedsix"), Qt::LeftButton);
        QCOMPARE(spokenName(simple), QStringLiteral("Result: 18 from 3d6"));
        // Qt hands updates on only while a screen reader's bridge is up.
        if (QAccessible::isActive())
            QVERIFY(nameChanges.contains(simple));

        main()->ShowExpertMode();
        nameChanges.clear();
        auto *expert = control<QLabel>(main(), "ExpertResult");
        QTest::mouseClick(control<QPushButton>(main(), "Roll"), Qt::LeftButton);
        QCOMPARE(spokenName(expert), QStringLiteral("Result: 4 from 1d4, Modifier: +0"));
        if (QAccessible::isActive())
            QVERIFY(nameChanges.contains(expert));
        QTest::mouseClick(control<QPushButton>(main(), "ClearExpert"), Qt::LeftButton);
        QCOMPARE(spokenName(expert), QStringLiteral("Result: none"));
    }

    void tabGoesThroughThePresetsInReadingOrder()
    {
        const QStringList expected{
            "oned4",      "twodfour",     "threedfour",     "fourdfour",     "fivedfour",
            "onedsix",    "twodsix",      "threedsix",      "fourdsix",      "fivedsix",
            "onedeight",  "twodeight",    "threedeight",    "fourdeight",    "fivedeight",
            "onedten",    "twodten",      "threedten",      "fourdten",      "fivedten",
            "onedtwelve", "twodtwelve",   "threedtwelve",   "fourdtwelve",   "fivedtwelve",
            "onedtwenty", "twodtwenty",   "threedtwenty",   "fourdtwenty",   "fivedtwenty",
            "onedhundred", "twodhundred", "threedhundred",  "fourdhundred",  "fivedhundred",
            "ClearSimple", "SwitchToExpert", "oned4"};
        QCOMPARE(tabOrder("oned4", int(expected.size()) - 1), expected);
    }

    void tabGoesThroughTheExpertBoxesThenTheButtons()
    {
        main()->ShowExpertMode();
        QCOMPARE(tabOrder("NumOfDice", 6), QStringList({"NumOfDice", "DiceSize", "Modifier", "Roll", "ClearExpert",
                                                        "SwitchToSimple", "NumOfDice"}));
    }

    // Roll and read with the keyboard alone.
    void theKeyboardAloneRolls()
    {
        testing::ScriptedDraws draws({LargestDraw});
        auto *preset = control<QPushButton>(main(), "fivedtwenty");
        preset->setFocus(Qt::TabFocusReason);
        QTest::keyClick(preset, Qt::Key_Space);
        QCOMPARE(control<QLabel>(main(), "SimpleResult")->text(), QStringLiteral("100"));

        auto *toExpert = control<QPushButton>(main(), "SwitchToExpert");
        toExpert->setFocus(Qt::TabFocusReason);
        QTest::keyClick(toExpert, Qt::Key_Space);
        QVERIFY(control<QWidget>(main(), "ExpertFrame")->isVisible());

        QLineEdit *dice = control<QComboBox>(main(), "NumOfDice")->lineEdit();
        dice->setFocus(Qt::TabFocusReason);
        dice->selectAll();
        QTest::keyClicks(dice, QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // DiceSize
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Modifier
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Roll
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Roll"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(control<QLabel>(main(), "ExpertResult")->text(), QStringLiteral("12"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
