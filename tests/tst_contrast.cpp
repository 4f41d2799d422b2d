// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/contrast.h"

#include <QTest>

using namespace rulvane;

// The contrast rule against the ratios published for these pairs: the
// saturated colours pin each channel's weight.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void publishedRatios_data()
    {
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << 0x000000 << 0xffffff << 21.0;
        // The same pair swapped must give the same ratio, so the order of the arguments does not
        // matter.
        QTest::newRow("white on black") << 0xffffff << 0x000000 << 21.0;
        // These two greys are one step apart, on either side of 4.5.
        QTest::newRow("#767676 on white") << 0x767676 << 0xffffff << 4.54;
        QTest::newRow("#777777 on white") << 0x777777 << 0xffffff << 4.48;
        QTest::newRow("red on white") << 0xff0000 << 0xffffff << 4.00;
        QTest::newRow("blue on white") << 0x0000ff << 0xffffff << 8.59;
        // Green's weight is 0.7152, so this is (0.7152 + 0.05) / 0.05 = 15.30.
        QTest::newRow("green on black") << 0x00ff00 << 0x000000 << 15.30;
        QTest::newRow("one colour") << 0x336699 << 0x336699 << 1.0;
    }

    void publishedRatios()
    {
        QFETCH(int, foreground);
        QFETCH(int, background);
        QFETCH(double, ratio);
        // Splits 0xRRGGBB: 0x336699 gives 0x33, 0x66, 0x99. Red is not masked, so values must stay
        // within 0xffffff.
        const auto rgb = [](int c) { return Rgb{c >> 16, (c >> 8) & 0xff, c & 0xff}; };
        const double found = contrastRatio(rgb(foreground), rgb(background));
        // The table is rounded to two decimals, hence the tolerance.
        QVERIFY2(qAbs(found - ratio) < 0.01, qPrintable(QString::number(found)));
    }

    void luminanceRunsFromBlackToWhite()
    {
        // Comparing with zero leaves QCOMPARE no relative tolerance, so black must come out
        // exactly 0.
        QCOMPARE(relativeLuminance(Rgb{0, 0, 0}), 0.0);
        QCOMPARE(relativeLuminance(Rgb{255, 255, 255}), 1.0);
        // With the other channels at zero, a full channel's luminance is its weight.
        QVERIFY(qAbs(relativeLuminance(Rgb{255, 0, 0}) - 0.2126) < 1e-4);
        QVERIFY(qAbs(relativeLuminance(Rgb{0, 0, 255}) - 0.0722) < 1e-4);
    }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
