// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// What the windows must show, under the styles that desktops use and under
// styles that draw as some of them do where a control is small.

#include "roller/mainwindow.h"
#include "shell/aboutwindow.h"
#include "shell/splashwindow.h"
#include "ui/contrast.h"
#include "ui/controls.h"
#include "testing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

using namespace rulvane;
using testing::control;

namespace {

QStyle *fusion()
{
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

// Fusion with one way of drawing that some desktop styles have.
class StandIn : public QProxyStyle
{
    Q_OBJECT

public:
    enum class Quirk {
        NoSunkenBoxes, // leaves every sunken box out, as Breeze does
        BareSmallLists, // an editable list lower than 36 pixels is a bare text field, as in Adwaita
        DarkButtons, // every button's face dark whatever the palette, as in Adwaita's dark variant
        MenuLists, // a list opens as a menu over its box, as in Breeze
        FramelessSmallLists, // an editable list lower than 36 pixels has an arrow but no frame, focused or not, as in Breeze
        GreyHoveredButtons, // a button under the mouse has a light grey face, as Windows 11's style has in dark mode
        FaintButtonEdges, // a button's edge barely shows on a light ground, as Windows 11's style draws it in dark mode
    };

    explicit StandIn(Quirk quirk)
        : QProxyStyle(fusion())
        , quirk_(quirk)
    {
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (quirk_ == Quirk::NoSunkenBoxes && element == CE_ShapedFrame && frame
            && frame->frameShape == QFrame::Box && (frame->state & State_Sunken))
            return;
        if (quirk_ == Quirk::DarkButtons && element == CE_PushButtonBevel) {
            painter->fillRect(option->rect, QColor(0x35, 0x35, 0x35));
            return;
        }
        if (quirk_ == Quirk::GreyHoveredButtons && element == CE_PushButtonBevel && (option->state & State_MouseOver)) {
            painter->fillRect(option->rect, QColor(0x8c, 0x8c, 0x8c));
            return;
        }
        if (quirk_ == Quirk::FaintButtonEdges && element == CE_PushButtonBevel) {
            painter->fillRect(option->rect, option->palette.button());
            painter->setPen(QColor(255, 255, 255, 18));
            painter->drawRect(option->rect.adjusted(2, 2, -3, -3));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (quirk_ == Quirk::BareSmallLists && control == CC_ComboBox && option->rect.height() < 36) {
            painter->fillRect(option->rect, option->palette.base());
            return;
        }
        if (quirk_ == Quirk::FramelessSmallLists && control == CC_ComboBox && option->rect.height() < 36) {
            painter->fillRect(option->rect, option->palette.window().color().darker(104));
            QStyleOption arrow = *option;
            arrow.rect = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget).adjusted(4, 6, -4, -6);
            drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (quirk_ == Quirk::MenuLists && hint == SH_ComboBox_Popup)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    Quirk quirk_;
};

using StyleMaker = std::function<QStyle *()>;

// Breeze Dark's colours.
QPalette darkPalette()
{
    QPalette palette(QColor(0xfc, 0xfc, 0xfc), QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return palette;
}

// How the face of a drawn button stands against its caption's colour: the
// face is the colour most of its middle row has.
double captionContrast(const QImage &drawn, const QColor &caption)
{
    std::map<QRgb, int> seen;
    for (int x = 0; x < drawn.width(); ++x)
        ++seen[drawn.pixel(x, drawn.height() / 2)];
    const QColor face = std::max_element(seen.begin(), seen.end(), [](const auto &a, const auto &b) {
                            return a.second < b.second;
                        })->first;
    return contrastRatio({face.red(), face.green(), face.blue()}, {caption.red(), caption.green(), caption.blue()});
}

// How far the edge of a drawn button stands out from a ground: its
// strongest pixel within four of the outside, at the middle of its top and
// of its foot, clear of its caption.
double strongestEdge(const QImage &drawn, const QColor &ground)
{
    double best = 1;
    for (int step = 0; step < 4; ++step) {
        for (int y : {step, drawn.height() - 1 - step}) {
            const QColor c = drawn.pixelColor(drawn.width() / 2, y);
            best = std::max(best, contrastRatio({c.red(), c.green(), c.blue()},
                                                {ground.red(), ground.green(), ground.blue()}));
        }
    }
    return best;
}

// Breeze Dark's colours, its buttons' too.
QPalette darkButtonsPalette()
{
    QPalette palette = darkPalette();
    palette.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    return palette;
}

// How many colours an area of a picture holds.
int colours(const QImage &image, QRect area)
{
    std::set<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

} // namespace

Q_DECLARE_METATYPE(StyleMaker)

class TestStyles : public QObject
{
    Q_OBJECT

    QString defaultStyle = QApplication::style()->name();
    QPalette defaultPalette = QApplication::palette();

    // The desktops' styles where they are installed, and the stand-ins.
    static void styleRows()
    {
        QTest::addColumn<StyleMaker>("style");
        QTest::newRow("Fusion") << StyleMaker(fusion);
        QTest::newRow("Windows") << StyleMaker([] { return QStyleFactory::create(QStringLiteral("Windows")); });
        QTest::newRow("no sunken boxes") << StyleMaker([] { return new StandIn(StandIn::Quirk::NoSunkenBoxes); });
        QTest::newRow("bare small lists") << StyleMaker([] { return new StandIn(StandIn::Quirk::BareSmallLists); });
        QTest::newRow("dark buttons") << StyleMaker([] { return new StandIn(StandIn::Quirk::DarkButtons); });
        QTest::newRow("menu lists") << StyleMaker([] { return new StandIn(StandIn::Quirk::MenuLists); });
        QTest::newRow("frameless small lists")
            << StyleMaker([] { return new StandIn(StandIn::Quirk::FramelessSmallLists); });
        QTest::newRow("grey hovered buttons")
            << StyleMaker([] { return new StandIn(StandIn::Quirk::GreyHoveredButtons); });
        QTest::newRow("faint button edges") << StyleMaker([] { return new StandIn(StandIn::Quirk::FaintButtonEdges); });
        for (const char *name : {"Breeze", "Adwaita", "Adwaita-Dark"}) {
            if (QStyleFactory::keys().contains(QString::fromLatin1(name)))
                QTest::newRow(name) << StyleMaker([name] { return QStyleFactory::create(QString::fromLatin1(name)); });
        }
    }

private slots:
    void cleanup()
    {
        QApplication::setStyle(defaultStyle);
        QApplication::setPalette(defaultPalette);
    }

    // The splash's box stands around its content, sunken, whatever the
    // style: its outer edge is shadow above and on the left, light below
    // and on the right.
    void theSplashKeepsItsBox_data() { styleRows(); }
    void theSplashKeepsItsBox()
    {
        QFETCH(StyleMaker, style);
        QApplication::setStyle(style());
        SplashWindow splash;
        const QImage drawn = splash.grab().toImage();
        const QRect box = control<QFrame>(&splash, "Frame1")->geometry();
        const qreal scale = drawn.devicePixelRatio();
        const auto pixel = [&](int x, int y) { return drawn.pixel(qFloor(x * scale), qFloor(y * scale)); };
        const QRgb background = pixel(box.left() + 4, box.top() + 4);
        for (const QPoint &edge : {QPoint(box.center().x(), box.top()), QPoint(box.left(), box.center().y()),
                                   QPoint(box.center().x(), box.bottom()), QPoint(box.right(), box.center().y())})
            QVERIFY2(pixel(edge.x(), edge.y()) != background,
                     qPrintable(QStringLiteral("%1,%2").arg(edge.x()).arg(edge.y())));
        QVERIFY(qGray(pixel(box.center().x(), box.top())) < qGray(pixel(box.center().x(), box.bottom())));
        QVERIFY(qGray(pixel(box.left(), box.center().y())) < qGray(pixel(box.right(), box.center().y())));
    }

    // The three boxes show the arrow of a drop-down list, whatever the style.
    void theBoxesReadAsDropDownLists_data() { styleRows(); }
    void theBoxesReadAsDropDownLists()
    {
        QFETCH(StyleMaker, style);
        QApplication::setStyle(style());
        const auto main = testing::openMainWindow();
        QVERIFY(main);
        main->ShowExpertMode();
        for (const char *name : {"NumOfDice", "DiceSize", "Modifier"}) {
            auto *box = control<QComboBox>(main.get(), name);
            QCOMPARE(box->size(), QSize(97, 21));
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = true;
            const QRect arrow =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
            const QImage drawn = box->grab().toImage();
            const qreal scale = drawn.devicePixelRatio();
            const QRect area = arrow & box->rect();
            QVERIFY2(colours(drawn, QRectF(area.topLeft() * scale, area.size() * scale).toRect()) > 1, name);
        }
    }

    // Each box shows where it stands, and which has the keys: its edge
    // stands out from the window around it, on a light and a dark palette,
    // and more so, or otherwise, when it has the focus. A contrast of 1.5
    // is what the toolkit's own frame has on its light window.
    void theBoxesShowTheirFrameAndFocus_data()
    {
        styleRows();
    }
    void theBoxesShowTheirFrameAndFocus()
    {
        QFETCH(StyleMaker, style);
        for (const bool dark : {false, true}) {
            QApplication::setStyle(style());
            if (dark)
                QApplication::setPalette(darkPalette());
            const auto main = testing::openMainWindow();
            QVERIFY(main);
            main->ShowExpertMode();
            QVERIFY(QTest::qWaitForWindowActive(main.get()));
            auto *box = control<QComboBox>(main.get(), "DiceSize");
            const QColor window = main->palette().color(QPalette::Window);
            // The strongest contrast with the window along the middle of
            // each side of the box, two pixels deep; the weakest of the four.
            const auto edge = [&] {
                const QImage drawn = box->grab().toImage();
                const qreal scale = drawn.devicePixelRatio();
                const QSize size = box->size();
                double weakest = 21;
                for (const auto &[at, inward] : {std::pair{QPoint(size.width() / 2, 0), QPoint(0, 1)},
                                                 std::pair{QPoint(size.width() / 2, size.height() - 1), QPoint(0, -1)},
                                                 std::pair{QPoint(0, size.height() / 2), QPoint(1, 0)},
                                                 std::pair{QPoint(size.width() - 1, size.height() / 2), QPoint(-1, 0)}}) {
                    double strongest = 1;
                    for (int depth = 0; depth < 2; ++depth) {
                        const QPoint p = at + depth * inward;
                        const QColor c = drawn.pixelColor(qFloor(p.x() * scale), qFloor(p.y() * scale));
                        strongest = std::max(strongest, contrastRatio({c.red(), c.green(), c.blue()},
                                                                      {window.red(), window.green(), window.blue()}));
                    }
                    weakest = std::min(weakest, strongest);
                }
                return std::pair{weakest, drawn};
            };
            control<QPushButton>(main.get(), "Roll")->setFocus();
            const auto [plain, unfocused] = edge();
            box->setFocus();
            QVERIFY(box->hasFocus());
            const auto [focused, withFocus] = edge();
            const QString what = QStringLiteral("%1 palette: edge %2:1, focused %3:1")
                                     .arg(dark ? "dark" : "light").arg(plain, 0, 'f', 2).arg(focused, 0, 'f', 2);
            QVERIFY2(plain >= 1.5, qPrintable(what));
            QVERIFY2(focused >= 1.5, qPrintable(what));
            QVERIFY2(withFocus != unfocused, qPrintable(what + QStringLiteral(": the focus does not show")));
            QApplication::setPalette(defaultPalette);
        }
    }

    // The Modifier list, longer than the ten entries a list shows at once,
    // opens as the toolkit's own editable list of the same entries opens,
    // whatever the style: as large, and with a scroll bar where that has
    // one or would have one on a smaller screen.
    void theLongListOpensAsTheToolkitsOwn_data() { styleRows(); }
    void theLongListOpensAsTheToolkitsOwn()
    {
        QFETCH(StyleMaker, style);
        QApplication::setStyle(style());
        const auto main = testing::openMainWindow();
        QVERIFY(main);
        main->ShowExpertMode();
        auto *box = control<QComboBox>(main.get(), "Modifier");
        QComboBox own(box->parentWidget());
        own.setStyle(box->style());
        own.setEditable(true);
        for (int i = 0; i < box->count(); ++i)
            own.addItem(box->itemText(i));
        own.setGeometry(box->geometry());
        own.show();
        const auto opened = [](QComboBox *list) {
            list->showPopup();
            QAbstractItemView *view = list->view();
            if (!QTest::qWaitFor([view] { return view->isVisible(); }))
                return std::make_tuple(QSize(), false, Qt::ScrollBarAlwaysOff);
            const auto seen = std::make_tuple(view->window()->size(), view->verticalScrollBar()->isVisible(),
                                              view->verticalScrollBarPolicy());
            list->hidePopup();
            return seen;
        };
        QCOMPARE(opened(box), opened(&own));
    }

    // About's face stays light on any desktop; its buttons read as buttons
    // on it, whatever the style: their black captions read on their faces,
    // at rest and under the mouse, and an edge of theirs shows on the face.
    void aboutsButtonsReadAsButtons_data() { styleRows(); }
    void aboutsButtonsReadAsButtons()
    {
        QFETCH(StyleMaker, style);
        QApplication::setStyle(style());
        AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        for (const char *name : {"cmdOK", "cmdSysInfo"}) {
            auto *button = control<QPushButton>(&about, name);
            QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
            const QImage resting = button->grab().toImage();
            QVERIFY2(strongestEdge(resting, QColor(0xef, 0xef, 0xef)) >= 1.25, name);
            // As the toolkit marks it once the pointer enters it.
            button->setAttribute(Qt::WA_UnderMouse);
            for (const QImage &drawn : {resting, button->grab().toImage()}) {
                const double ratio = captionContrast(drawn, Qt::black);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(ratio)));
            }
        }
    }

    // A style that changes while Main is up is judged again: to one that
    // draws buttons unreadably, and back to one that draws them well.
    void mainsButtonsAreJudgedAgainWhenTheStyleChanges()
    {
        const QPalette dark = darkButtonsPalette();
        QApplication::setStyle(fusion());
        QApplication::setPalette(dark);
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto *preset = control<QPushButton>(&main, "oned4");
        QCOMPARE(preset->style(), QApplication::style());
        QApplication::setStyle(new StandIn(StandIn::Quirk::GreyHoveredButtons));
        preset->setAttribute(Qt::WA_UnderMouse);
        const double ratio = captionContrast(preset->grab().toImage(), QColor(0xfc, 0xfc, 0xfc));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        QApplication::setStyle(fusion());
        QCOMPARE(preset->style(), QApplication::style());
    }

    // Main's buttons read on a light and on a dark window, under the mouse
    // too: the first preset and the first expert button stand for the rest.
    void mainsButtonsReadUnderTheMouse_data() { styleRows(); }
    void mainsButtonsReadUnderTheMouse()
    {
        QFETCH(StyleMaker, style);
        const QPalette dark = darkButtonsPalette();
        const QPalette light = std::unique_ptr<QStyle>(fusion())->standardPalette();
        for (const QPalette &palette : {light, dark}) {
            QApplication::setStyle(style());
            QApplication::setPalette(palette);
            MainWindow main;
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            for (const char *name : {"oned4", "SwitchToExpert"}) {
                auto *button = control<QPushButton>(&main, name);
                button->setAttribute(Qt::WA_UnderMouse);
                const double ratio =
                    captionContrast(button->grab().toImage(), button->palette().color(QPalette::ButtonText));
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                                      .arg(name, palette.color(QPalette::Window).name())
                                                      .arg(ratio)));
            }
        }
    }
};

QTEST_MAIN(TestStyles)
#include "tst_styles.moc"
