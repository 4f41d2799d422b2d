// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/expertroll.h"
#include "roller/rangeroll.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

using namespace rulvane;
using Status = NumberReading::Status;
// Checks the reading of numbers typed as text and the dice roll built on it, from one text up to
// the finished result, error message and echo. Qt Test runs each slot ending in _data first, then
// runs the slot of the same name once for each row it added. The two slots without a data partner
// sweep the Unicode code points and compare ReadNumber with Qt's own character tables. Texts are
// built as QString and handed over as UTF-8 through toStdString. The draw is a parameter, so no
// randomness is involved and each row has one exact outcome. The macro lets Status be used as a
// column type.
Q_DECLARE_METATYPE(Status)

class TestExpertRoll : public QObject
{
    Q_OBJECT
private slots:
    // Rows that are not Ok still need a value to fill the third column. Their 0.0 is a filler,
    // since readNumber compares the value only when Ok is expected.
    void readNumber_data()
    {
        // QFETCH finds a column by this name and with this type, and the << chain fills columns in
        // the order they are added. A renamed, retyped or reordered column must be changed in
        // readNumber and in each row too.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Status>("status");
        QTest::addColumn<double>("value");

        QTest::newRow("digits") << "15" << Status::Ok << 15.0;
        QTest::newRow("plus sign") << "+3" << Status::Ok << 3.0;
        QTest::newRow("minus sign") << "-2" << Status::Ok << -2.0;
        QTest::newRow("fraction") << "2.5" << Status::Ok << 2.5;
        QTest::newRow("fraction only") << ".5" << Status::Ok << 0.5;
        QTest::newRow("trailing point") << "4." << Status::Ok << 4.0;
        QTest::newRow("zero") << "0" << Status::Ok << 0.0;
        QTest::newRow("surrounding spaces") << "  -10 " << Status::Ok << -10.0;
        QTest::newRow("leading zeros") << "007" << Status::Ok << 7.0;
        // The value is 1e-401, far below the smallest double, which is about 4.9e-324. It is
        // expected to come out as zero with status Ok: too small is no error, unlike too large.
        QTest::newRow("tiny fraction") << "0." + QString(400, '0') + "1" << Status::Ok << 0.0;
        // 1e300 still fits, since a double reaches about 1.8e308. The row "too many digits" below,
        // with 401 nines, lies past that limit and must give TooLarge instead of infinity.
        QTest::newRow("large") << "1" + QString(300, '0') << Status::Ok << 1e300;

        QTest::newRow("empty") << "" << Status::Empty << 0.0;
        QTest::newRow("spaces") << "   " << Status::Empty << 0.0;
        QTest::newRow("letters") << "abc" << Status::NotANumber << 0.0;
        QTest::newRow("dice notation") << "3d6" << Status::NotANumber << 0.0;
        QTest::newRow("sign alone") << "+" << Status::NotANumber << 0.0;
        QTest::newRow("point alone") << "." << Status::NotANumber << 0.0;
        QTest::newRow("two signs") << "+-3" << Status::NotANumber << 0.0;
        QTest::newRow("space after sign") << "- 3" << Status::NotANumber << 0.0;
        QTest::newRow("inner space") << "1 0" << Status::NotANumber << 0.0;
        QTest::newRow("two points") << "1.2.3" << Status::NotANumber << 0.0;
        QTest::newRow("comma") << "2,5" << Status::NotANumber << 0.0;
        // Refused although common conversion functions such as strtod take it. The same goes for
        // the inf, nan and hexadecimal rows below, so replacing the reading with a plain library
        // conversion would break these four kinds of rows.
        QTest::newRow("exponent") << "1e3" << Status::NotANumber << 0.0;
        QTest::newRow("inf") << "inf" << Status::NotANumber << 0.0;
        QTest::newRow("infinity") << "-Infinity" << Status::NotANumber << 0.0;
        QTest::newRow("nan") << "nan" << Status::NotANumber << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << Status::NotANumber << 0.0;
        QTest::newRow("too many digits") << "9" + QString(400, '9') << Status::TooLarge << 0.0;

        // As pasted from other programs and typed on other keyboards.
        QTest::newRow("tabs around") << "\t3\t" << Status::Ok << 3.0;
        QTest::newRow("line break after") << "3\n" << Status::Ok << 3.0;
        QTest::newRow("CR LF after") << "3\r\n" << Status::Ok << 3.0;
        QTest::newRow("no-break spaces") << "\u00A03\u00A0" << Status::Ok << 3.0;
        QTest::newRow("narrow no-break space") << "\u202F-2" << Status::Ok << -2.0;
        QTest::newRow("ideographic space") << "\u30007" << Status::Ok << 7.0;
        QTest::newRow("minus sign") << "\u22122" << Status::Ok << -2.0;
        QTest::newRow("Persian digits") << "\u06F1\u06F5" << Status::Ok << 15.0;
        QTest::newRow("Arabic-Indic digits") << "\u0663" << Status::Ok << 3.0;
        QTest::newRow("Arabic decimal point") << "\u0662\u066B\u0665" << Status::Ok << 2.5;
        QTest::newRow("Devanagari digits") << "\u0967\u0968" << Status::Ok << 12.0;
        QTest::newRow("full-width digits") << "\uFF11\uFF15" << Status::Ok << 15.0;
        QTest::newRow("full-width sign and point") << "\uFF0D\uFF12\uFF0E\uFF15" << Status::Ok << -2.5;
        // This digit lies above U+FFFF, so QString holds it as two UTF-16 units and the UTF-8 text
        // has four bytes. It checks that the reading decodes whole code points.
        QTest::newRow("mathematical bold digit") << "\U0001D7D1" << Status::Ok << 3.0;
        // Digits need not come from one script: U+06F1 is 1 and the ASCII 5 follows it, giving 15.
        QTest::newRow("digits of two scripts") << "\u06F15" << Status::Ok << 15.0;
        // What draws nothing, as a copy from a right-to-left page or a word
        // processor brings along, is read as nothing.
        QTest::newRow("direction marks around") << "\u200E3\u200F" << Status::Ok << 3.0;
        QTest::newRow("Arabic letter mark") << "\u061C3" << Status::Ok << 3.0;
        QTest::newRow("embedding around a sign") << "\u202B-2\u202C" << Status::Ok << -2.0;
        QTest::newRow("soft hyphen before") << "\u00AD3" << Status::Ok << 3.0;
        // Skipped even between digits, so 1 and 2 join to 12. Visible white space in the same
        // place, as in "1 0" above, makes the text no number.
        QTest::newRow("zero-width space inside") << "1\u200B2" << Status::Ok << 12.0;
        QTest::newRow("word joiner after") << "3\u2060" << Status::Ok << 3.0;
        QTest::newRow("marks only") << "\u200E\u200F" << Status::Empty << 0.0;
        QTest::newRow("Arabic number sign") << "\u06003" << Status::NotANumber << 0.0; // drawn
        QTest::newRow("inner line break") << "3\n4" << Status::NotANumber << 0.0;
        QTest::newRow("en dash") << "\u20132" << Status::NotANumber << 0.0;
        // Unicode does not class a superscript two as a decimal digit, so it has no place in a
        // number even though it has a numeric value.
        QTest::newRow("superscript digit") << "\u00B2" << Status::NotANumber << 0.0;
        QTest::newRow("thousands separator") << "1,000" << Status::NotANumber << 0.0;
    }

    // The value is left alone for the other statuses, so these rows do not pin down what
    // ReadNumber stores there. QCOMPARE on doubles allows a tiny relative difference, but an
    // expected 0.0 is met by zero alone.
    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(Status, status);
        QFETCH(double, value);
        const NumberReading reading = ReadNumber(text.toStdString());
        QCOMPARE(reading.status, status);
        if (status == Status::Ok)
            QCOMPARE(reading.value, value);
    }

    // Each code point alone reads as the toolkit's Unicode tables say: a
    // decimal digit as its value, white space and a format character that
    // draws nothing as nothing, anything else as no number. Where the
    // toolkit's Unicode is older than the program's tables, the characters
    // it does not know yet are told apart, and may differ.
    void everyCodePointAlone()
    {
        // Format characters that are drawn: signs that stand before a number.
        const auto drawn = [](char32_t c) {
            // These are of category Other_Format like the invisible marks, so the category alone
            // cannot tell them apart. The same list stands in
            // theTablesAgreeWithTheToolkitOnEveryCodePoint and has to change together with this
            // one.
            return (c >= 0x600 && c <= 0x605) || c == 0x6DD || c == 0x70F || c == 0x890 || c == 0x891 || c == 0x8E2
                   || c == 0x110BD || c == 0x110CD;
        };
        // Gathers the mismatches that are put down to Qt's older Unicode data. They are reported
        // at the end and do not fail the test.
        QStringList unknown;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            // Surrogates are halves of a UTF-16 pair and not characters, so they have no valid
            // UTF-8 form to pass to ReadNumber.
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            // The expectation comes from Qt alone. For example, U+0663 is a decimal digit and must
            // be Ok with value 3, U+00A0 is white space and must be Empty, and the letter A falls
            // through to NotANumber. A lone plus, minus or point also stays NotANumber.
            const QChar::Category category = QChar::category(c);
            Status expected = Status::NotANumber;
            if (category == QChar::Number_DecimalDigit)
                expected = Status::Ok;
            else if (QChar::isSpace(c) || (category == QChar::Other_Format && !drawn(c)))
                expected = Status::Empty;
            // The explicit length of 1 matters for the first pass, where c is 0: the text is then
            // one NUL character and not an empty string, and it is expected to be no number.
            const NumberReading reading = ReadNumber(QString::fromUcs4(&c, 1).toStdString());
            // The value counts only where a digit is expected, because digitValue gives -1 for
            // anything else.
            if (reading.status == expected && (expected != Status::Ok || reading.value == QChar::digitValue(c)))
                continue;
            // Pads to at least four hexadecimal digits, so 0xAD is written U+00AD, while longer
            // code points keep their full length.
            const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
            // A mismatch on a character that Qt knows is a real disagreement, and QFAIL leaves the
            // test at the first one. Only characters Qt has as unassigned go on to the list.
            if (QChar::unicodeVersion(c) != QChar::Unicode_Unassigned)
                QFAIL(qPrintable(QStringLiteral("%1 (category %2) read as %3, not %4")
                                     .arg(code).arg(int(category)).arg(int(reading.status)).arg(int(expected))));
            unknown << code;
        }
        if (!unknown.isEmpty())
            qInfo("Unassigned in this toolkit's Unicode, known to the program's tables: %s",
                  qPrintable(unknown.join(QLatin1Char(' '))));
    }

    // One draw r settles the whole total; there is no draw for each die. The rows fit floor((dice
    // * sides - dice + 1) * r + dice + modifier). For 3d6+2 that is floor(16r + 5), which gives 5
    // at r = 0 and 20 at the largest draw, just short of 21.
    void total_data()
    {
        QTest::addColumn<double>("dice");
        QTest::addColumn<double>("sides");
        QTest::addColumn<double>("modifier");
        QTest::addColumn<float>("draw");
        QTest::addColumn<double>("total");

        QTest::newRow("1d4+0 low") << 1.0 << 4.0 << 0.0 << 0.0f << 1.0;
        QTest::newRow("1d4+0 high") << 1.0 << 4.0 << 0.0 << LargestDraw << 4.0;
        QTest::newRow("3d6+2 low") << 3.0 << 6.0 << 2.0 << 0.0f << 5.0;
        QTest::newRow("3d6+2 high") << 3.0 << 6.0 << 2.0 << LargestDraw << 20.0;
        QTest::newRow("2d20 high") << 2.0 << 20.0 << 0.0 << LargestDraw << 40.0;
        QTest::newRow("15d8 low") << 15.0 << 8.0 << 0.0 << 0.0f << 15.0;
        QTest::newRow("15d8 high") << 15.0 << 8.0 << 0.0 << LargestDraw << 120.0;
        // 8.5 r + 2.5
        QTest::newRow("2.5d4 low") << 2.5 << 4.0 << 0.0 << 0.0f << 2.0;
        // The upper end stays below 11, so the floor gives 10. At 0.5 in the next row, 4.25 + 2.5
        // = 6.75 gives 6, which also shows that the total is not rounded to the nearest number.
        QTest::newRow("2.5d4 high") << 2.5 << 4.0 << 0.0 << LargestDraw << 10.0;
        QTest::newRow("2.5d4 middle") << 2.5 << 4.0 << 0.0 << 0.5f << 6.0;
        // With no dice the formula leaves r + 3, and with one-sided dice in the next row it is
        // again r + 3. The width never shrinks below 1 here, and the floor removes the whole draw.
        QTest::newRow("0 dice +3") << 0.0 << 6.0 << 3.0 << LargestDraw << 3.0;
        QTest::newRow("3d1") << 3.0 << 1.0 << 0.0 << LargestDraw << 3.0;
        // The modifier goes in before the floor: 4r + 1 - 3 in [-2, 2)
        QTest::newRow("1d4-3 at 0.5") << 1.0 << 4.0 << -3.0 << 0.5f << 0.0;
        // The float next below 0.75 puts the sum a hair under 1, so it must still floor to 0. With
        // exactly 0.75 in the next row it is 3 - 2 = 1. The pair pins the step to the right float.
        QTest::newRow("1d4-3 just below 0.75")
            << 1.0 << 4.0 << -3.0 << std::nextafter(0.75f, 0.0f) << 0.0;
        QTest::newRow("1d4-3 at 0.75") << 1.0 << 4.0 << -3.0 << 0.75f << 1.0;
        // 4r - 9 ends just under -5, and the floor goes down to -6, where cutting off the fraction
        // would give -5. ExpertTotal may be negative; the roll rows further down show ExpertRoll
        // turning such a total into 0.
        QTest::newRow("1d4-10") << 1.0 << 4.0 << -10.0 << LargestDraw << -6.0;
        // Here the order shows: 1 + 0.5 = 1.5 floors to 1, while adding the modifier after the
        // floor would leave 1.5. Whole modifiers give the same total either way.
        QTest::newRow("fractional modifier") << 1.0 << 4.0 << 0.5 << 0.0f << 1.0;
        QTest::newRow("fractional modifier below") << 1.0 << 4.0 << -0.5 << 0.0f << 0.0;
    }

    // Calls the arithmetic with numbers already read, so a failure here points at the formula and
    // not at the reading of texts.
    void total()
    {
        QFETCH(double, dice);
        QFETCH(double, sides);
        QFETCH(double, modifier);
        QFETCH(float, draw);
        QFETCH(double, total);
        QCOMPARE(ExpertTotal(dice, sides, modifier, draw), total);
    }

    // The same arithmetic as in the total rows, now from the three box texts to the result text.
    // The dice and sides rows also cover the cleaning of pasted text before it is read.
    void roll_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("modifier");
        QTest::addColumn<float>("draw");
        QTest::addColumn<QString>("result");

        QTest::newRow("initial texts") << "1" << "4" << "+0" << LargestDraw << "4";
        QTest::newRow("3d6+2") << "3" << "6" << "+2" << 0.0f << "5";
        // The total is -6, as in the 1d4-10 row of total_data, and the result is held at zero.
        QTest::newRow("clamped at zero") << "1" << "4" << "-10" << LargestDraw << "0";
        // 4 * 0.7 - 2 = 0.8 floors to 0, and 4 * 0.8 - 2 = 1.2 in the next row floors to 1. Draws
        // below 0.5 give a negative total that is raised to 0, so each draw under 0.75 ends at 0.
        QTest::newRow("-3 gives 0 three times in four") << "1" << "4" << "-3" << 0.7f << "0";
        QTest::newRow("-3 gives 1 otherwise") << "1" << "4" << "-3" << 0.8f << "1";
        QTest::newRow("spaces around") << " 2 " << " 6" << "+1 " << LargestDraw << "13";
        // The number is 2 to the power 60, which a double holds exactly. With a draw of 0 the
        // total is the number of dice itself, so each digit must appear, with no exponent.
        QTest::newRow("huge total in plain digits") << "1152921504606846976" << "2" << "0" << 0.0f
                                                    << "1152921504606846976";
        // Doubles near 10^15 still have room for the half that the draw adds, so it is the floor
        // that must take it away again.
        QTest::newRow("10^15") << "1000000000000000" << "1" << "0" << 0.5f << "1000000000000000";
        // Written in ASCII digits, whatever digits were typed.
        QTest::newRow("Persian digits") << "\u06F3" << "\u06F6" << "+\u06F2" << 0.0f << "5";
        QTest::newRow("full-width digits") << "\uFF11\uFF15" << "\uFF18" << "\uFF0B\uFF10" << LargestDraw << "120";
        QTest::newRow("minus sign") << "1" << "4" << "\u22123" << 0.8f << "1";
        QTest::newRow("pasted line ends") << "3\r\n" << "6\n" << "+2\t" << LargestDraw << "20";
    }

    void roll()
    {
        QFETCH(QString, dice);
        QFETCH(QString, sides);
        QFETCH(QString, modifier);
        QFETCH(float, draw);
        QFETCH(QString, result);
        const ExpertOutcome outcome = ExpertRoll(dice.toStdString(), sides.toStdString(), modifier.toStdString(), draw);
        // Must come before the result is dereferenced, because reading an empty optional is
        // undefined. On failure QVERIFY2 leaves the function and prints the roll's own error.
        QVERIFY2(outcome.result.has_value(), outcome.error.c_str());
        QCOMPARE(QString::fromStdString(*outcome.result), result);
        // A roll that succeeds carries no message; rollErrors checks the other side, where an
        // error comes without a result.
        QVERIFY(outcome.error.empty());
    }

    // A roll that cannot be made names the box it sends the user back to
    // and what that box held: the first box that cannot be read, or the
    // number of dice for a total too large.
    void rollErrors_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("modifier");
        QTest::addColumn<float>("draw");
        // The box is stored as int, so ExpertBox needs no metatype declaration. rollErrors casts
        // the outcome the same way before comparing.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("error");

        QTest::newRow("letters in dice")
            << "abc" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"abc\", is not a number. "
               "Type how many dice to roll, such as 3.";
        QTest::newRow("empty dice")
            << "" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice is empty. Type how many dice to roll, such as 3.";
        QTest::newRow("empty sides")
            << "2" << "" << "+0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides is empty. "
               "Type how many sides each die has, such as 6 or 20.";
        QTest::newRow("inf sides")
            << "2" << "inf" << "+0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \"inf\", is not a number. "
               "Type how many sides each die has, such as 6 or 20.";
        QTest::newRow("bad modifier")
            << "2" << "6" << "plus two" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"plus two\", is not a number. "
               "Type a number to add or take away, such as +2 or -1.";
        // The quote keeps the first forty characters and adds U+2026, so a very long text cannot
        // flood the message. The sides text alone is out of range, so the message names that box
        // and not the total.
        QTest::newRow("too many digits")
            << "2" << "9" + QString(400, '9') << "0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \"" + QString(40, '9')
               + QChar(0x2026) + "\", is too large to roll with. "
               "Type how many sides each die has, such as 6 or 20.";
        // Cut between whole characters: twenty full-width letters are
        // shown whole, forty-one are cut after the fortieth.
        QTest::newRow("wide characters")
            << QString(20, QChar(0xFF21)) << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"" + QString(20, QChar(0xFF21))
               + "\", is not a number. Type how many dice to roll, such as 3.";
        // The limit counts characters and not bytes. A full-width letter takes three bytes in
        // UTF-8, so the twenty letters of the row above are already 60 bytes and still shown
        // whole.
        QTest::newRow("wide characters, cut")
            << QString(41, QChar(0xFF21)) << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"" + QString(40, QChar(0xFF21)) + QChar(0x2026)
               + "\", is not a number. Type how many dice to roll, such as 3.";
        // Both texts read as numbers, 1e200 and 2e200; only their product, 2e400, passes the range
        // of a double. The three texts are quoted, and the two long ones are cut separately at
        // forty characters.
        QTest::newRow("overflow, quoted short")
            << "1" + QString(200, '0') << "2" + QString(200, '0') << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The total of \"1" + QString(39, '0') + QChar(0x2026)
               + "\" dice of \"2" + QString(39, '0') + QChar(0x2026)
               + "\" sides, with a modifier of \"+0\", is too large to compute.";
        // A decimal comma, wherever it stands in the number, gets the advice
        // to write a point.
        for (const char *modifier : {"2,5", ",5", "+,5", "-,5", " +,5", " ,5"}) {
            // The modifier becomes part of the row name, which keeps the six names distinct. The
            // quote repeats the text with its leading space, and the message ends after the advice
            // on the point, without the box's usual advice.
            QTest::addRow("decimal comma in \"%s\"", modifier)
                << "2" << "6" << modifier << 0.5f << int(ExpertBox::Modifier)
                << QStringLiteral("The modifier, \"%1\", is not a number. "
                                  "Write a decimal with a point, such as 2.5.").arg(QLatin1String(modifier));
        }
        // The point is suggested only where the text looks like a decimal. A letter after the
        // comma here, a letter before it in the next row, and a comma with no digit at all each
        // bring back the usual advice of the box.
        QTest::newRow("comma before a letter")
            << "2" << "6" << "2,a" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"2,a\", is not a number. Type a number to add or take away, such as +2 or -1.";
        QTest::newRow("comma after a letter")
            << "2" << "a,1" << "+0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \"a,1\", is not a number. "
               "Type how many sides each die has, such as 6 or 20.";
        QTest::newRow("comma alone")
            << "2" << "," << "+0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \",\", is not a number. "
               "Type how many sides each die has, such as 6 or 20.";
        // Quoted on one line, as the box shows it.
        QTest::newRow("line breaks inside")
            << "3\r\n4\t5" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"3  4 5\", is not a number. "
               "Type how many dice to roll, such as 3.";
        // A comma before exactly three digits may be meant as a separator or as a decimal comma,
        // so the message covers both readings. ReadNumber does not choose one of them.
        QTest::newRow("thousands separator")
            << "1,000" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"1,000\", is not a number. Write a whole number "
               "without a separator, such as 1000, or a decimal with a point, such as 2.5.";
        QTest::newRow("thousands separators")
            << "2" << "1,000,000" << "+0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \"1,000,000\", is not a number. Write a whole "
               "number without a separator, such as 1000, or a decimal with a point, "
               "such as 2.5.";
        QTest::newRow("Arabic thousands separator")
            << "\u06F1\u066C\u06F0\u06F0\u06F0" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"\u06F1\u066C\u06F0\u06F0\u06F0\", is not "
               "a number. Write a whole number without a separator, such as "
               "1000, or a decimal with a point, such as 2.5.";
        // A space or an apostrophe is not taken for a decimal sign, so these rows get only the
        // advice on whole numbers, without the part about a point.
        QTest::newRow("narrow no-break space as thousands separator")
            << "2" << "6" << "1\u202F000" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"1\u202F000\", is not a number. "
               "Write a whole number without a separator, such as 1000.";
        QTest::newRow("thin space as thousands separator")
            << "2" << "6" << "10\u2009000" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"10\u2009000\", is not a number. "
               "Write a whole number without a separator, such as 1000.";
        QTest::newRow("space as thousands separator")
            << "2" << "6" << "1 000 000" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"1 000 000\", is not a number. "
               "Write a whole number without a separator, such as 1000.";
        QTest::newRow("apostrophe as thousands separator")
            << "2" << "6" << "1'000" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"1'000\", is not a number. "
               "Write a whole number without a separator, such as 1000.";
        QTest::newRow("right single quotation mark as thousands separator")
            << "2" << "6" << "1\u2019000" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"1\u2019000\", is not a number. "
               "Write a whole number without a separator, such as 1000.";
        // A sign before the first group and more than one group are both allowed when thousands
        // are recognised.
        QTest::newRow("apostrophes, negative as thousands separator")
            << "2" << "6" << "-1'000'000" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"-1'000'000\", is not a number. "
               "Write a whole number without a separator, such as 1000.";
        // Digits set apart otherwise are no thousands.
        QTest::newRow("two numbers")
            << "3 4" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"3 4\", is not a number. Type how many dice to roll, such as 3.";
        // Each group after a gap must have three digits, so this text gets the usual advice. The
        // next row fails on the other side, with four digits before the first gap.
        QTest::newRow("groups of two")
            << "12 34" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"12 34\", is not a number. Type how many dice to roll, such as 3.";
        QTest::newRow("four digits before a gap")
            << "1234 567" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"1234 567\", is not a number. Type how many dice to roll, such as 3.";
        // Four digits after the comma rule out thousands, so only the decimal reading is left and
        // only the point is advised.
        QTest::newRow("four digits after a comma")
            << "2" << "6" << "1,2345" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"1,2345\", is not a number. "
               "Write a decimal with a point, such as 2.5.";
        // A character that only looks like a sign or digit is named, so that
        // the quote and the advice cannot look alike.
        QTest::newRow("en dash")
            << "2" << "6" << "\u20132" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"\u20132\", is not a number. The \"\u2013\" in it is an en dash, "
               "not a minus sign. Type a number to add or take away, such as +2 or -1.";
        QTest::newRow("hyphen")
            << "2" << "6" << "\u20101" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"\u20101\", is not a number. The \"\u2010\" in it is a hyphen, "
               "not a minus sign. Type a number to add or take away, such as +2 or -1.";
        // The hint works within a text that also has real digits, and it quotes the single
        // character in question after the whole text.
        QTest::newRow("letter O")
            << "1O" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"1O\", is not a number. The \"O\" in it is the letter O, "
               "not the digit zero. Type how many dice to roll, such as 3.";
        QTest::newRow("letter l")
            << "2" << "l2" << "+0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \"l2\", is not a number. The \"l\" in it is the letter l, "
               "not the digit one. Type how many sides each die has, such as 6 or 20.";
        QTest::newRow("superscript two")
            << "2" << "2\u00B2" << "+0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \"2\u00B2\", is not a number. The \"\u00B2\" in it is "
               "a superscript two, not the digit two. Type how many sides each die has, "
               "such as 6 or 20.";
        QTest::newRow("middle dot")
            << "2\u00B75" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"2\u00B75\", is not a number. The \"\u00B7\" in it is a "
               "middle dot, not a decimal point. Type how many dice to roll, such as 3.";
        QTest::newRow("small hyphen-minus")
            << "2" << "6" << "\uFE632" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"\uFE632\", is not a number. The \"\uFE63\" in it is a small "
               "hyphen-minus, not a minus sign. Type a number to add or take away, such as +2 or -1.";
        // Three look-alikes stand in this text, but one message names one character: the first in
        // reading order, here the dash.
        QTest::newRow("two look-alikes, the first named")
            << "\u2013lO" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"\u2013lO\", is not a number. The \"\u2013\" in it is an en "
               "dash, not a minus sign. Type how many dice to roll, such as 3.";
        // U+216B is a single character and not the letters X, I, I. It stands for a whole number,
        // so the hint sets it against a number in digits and not against one digit.
        QTest::newRow("Roman numeral twelve")
            << "\u216B" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"\u216B\", is not a number. The \"\u216B\" in it is a Roman "
               "numeral, not a number in digits. Type how many dice to roll, such as 3.";
        QTest::newRow("small Roman numeral four")
            << "2" << "\u2173" << "+0" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \"\u2173\", is not a number. The \"\u2173\" in it is a Roman "
               "numeral, not a number in digits. Type how many sides each die has, such as 6 or 20.";
        // The word starts with a letter o, yet no hint about a zero may appear, since the rest of
        // the text is plainly letters.
        QTest::newRow("a word is no look-alike")
            << "one" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"one\", is not a number. "
               "Type how many dice to roll, such as 3.";
        QTest::newRow("other digits, quoted as typed")
            << "\u06F3x" << "6" << "+0" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"\u06F3x\", is not a number. "
               "Type how many dice to roll, such as 3.";
        // All three texts are bad, but only the first box in the order dice, sides, modifier is
        // reported. The next row shows the same with the dice in order.
        QTest::newRow("dice named first")
            << "x" << "y" << "z" << 0.5f << int(ExpertBox::Dice)
            << "The number of dice, \"x\", is not a number. "
               "Type how many dice to roll, such as 3.";
        QTest::newRow("sides before modifier")
            << "2" << "y" << "z" << 0.5f << int(ExpertBox::Sides)
            << "The number of sides, \"y\", is not a number. "
               "Type how many sides each die has, such as 6 or 20.";
        // Arithmetic past the range of double precision is an error, never a
        // made-up number, and sends the user to the number of dice.
        const QString big = "1" + QString(200, '0');
        // The first forty characters of big: the 1 and 39 zeros, followed by the ellipsis.
        const QString bigQuoted = "1" + QString(39, '0') + QChar(0x2026);
        const QString tooLarge = "The total of \"" + bigQuoted + "\" dice of \"" + bigQuoted
                                 + "\" sides, with a modifier of \"0\", is too large to compute.";
        // 1e200 * 1e200 is beyond a double and becomes infinity, although each number alone was
        // read as Ok.
        QTest::newRow("sides times dice") << big << big << "0" << 0.5f << int(ExpertBox::Dice) << tooLarge;
        // Infinity times 0 is NaN and not infinity, so a check for infinity alone would let this
        // row through.
        QTest::newRow("infinity times a zero draw") << big << big << "0" << 0.0f << int(ExpertBox::Dice) << tooLarge;
        // The product runs to negative infinity. Raising that to zero would give a believable "0",
        // so the overflow has to be noticed first. The minus sign counts towards the forty
        // characters, which leaves room for only 38 zeros.
        QTest::newRow("negative dice")
            << "-" + big << big << "0" << 0.5f << int(ExpertBox::Dice)
            << "The total of \"-1" + QString(38, '0') + QChar(0x2026)
               + "\" dice of \"" + bigQuoted
               + "\" sides, with a modifier of \"0\", is too large to compute.";
        // The text is 1e309, already past a double when it is read. The error therefore belongs to
        // the modifier box and says "to roll with", unlike the overflow of a total, which goes to
        // the dice.
        QTest::newRow("modifier too large")
            << "1" << "4" << "1" + QString(308, '0') + "0" << 0.5f << int(ExpertBox::Modifier)
            << "The modifier, \"" + bigQuoted + "\", is too large to roll with. "
               "Type a number to add or take away, such as +2 or -1.";
    }

    void rollErrors()
    {
        QFETCH(QString, dice);
        QFETCH(QString, sides);
        QFETCH(QString, modifier);
        QFETCH(float, draw);
        QFETCH(int, box);
        QFETCH(QString, error);
        const ExpertOutcome outcome = ExpertRoll(dice.toStdString(), sides.toStdString(), modifier.toStdString(), draw);
        // An error and a result exclude each other. The message is compared before the box, so a
        // wrong wording shows up first.
        QVERIFY(!outcome.result.has_value());
        QCOMPARE(QString::fromStdString(outcome.error), error);
        QCOMPARE(int(outcome.errorBox), box);
    }

    // The echo shows each number as the box shows it.
    void echo_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("modifier");
        QTest::addColumn<QString>("echo");

        QTest::newRow("initial texts") << "1" << "4" << "+0" << "1d4, Modifier: +0";
        // The echo does not depend on the texts being numbers. Here the "d" is the separator after
        // "abc", and the empty sides text adds nothing after it.
        QTest::newRow("no numbers") << "abc" << "" << "0" << "abcd, Modifier: 0";
        QTest::newRow("other digits, as typed") << "\u06F3" << "\u06F6" << "+\u06F2" << "\u06F3d\u06F6, Modifier: +\u06F2";
        QTest::newRow("pasted line ends") << "3\r\n" << "6\t" << "+0\u2028" << "3d6, Modifier: +0";
        QTest::newRow("no-break spaces around") << "\u00A03\u00A0" << " 6" << "\u3000+1" << "3d6, Modifier: +1";
        // Invisible marks are dropped inside a text as well as around it, so the sides read 12
        // both here and in the roll.
        QTest::newRow("marks that draw nothing") << "\u200E3\u200F" << "1\u200B2" << "\u061C+2\u2060" << "3d12, Modifier: +2";
        // White space inside stays, but each line-breaking character turns into one space: CR and
        // LF between 3 and 4 give two spaces, which keeps the echo on one line.
        QTest::newRow("inner white space kept") << "1 0" << "3\r\n4" << "+0" << "1 0d3  4, Modifier: +0";
        // A word joiner keeps the dash on the line of its digit.
        QTest::newRow("en dash") << "2" << "6" << "\u20132" << "2d6, Modifier: \u2013\u20602";
        // The true minus sign passes through unchanged, with no word joiner added after it as
        // there is for the en dash.
        QTest::newRow("minus sign") << "2" << "6" << "\u22122" << "2d6, Modifier: \u22122";
    }

    void echo()
    {
        QFETCH(QString, dice);
        QFETCH(QString, sides);
        QFETCH(QString, modifier);
        QFETCH(QString, echo);
        QCOMPARE(QString::fromStdString(EchoText(dice.toStdString(), sides.toStdString(), modifier.toStdString())), echo);
    }

    // The reading's own tables of Unicode (the digits of every script, white
    // space, what draws nothing) against the toolkit's, over every code
    // point that the toolkit's Unicode has: a digit reads as its value, and
    // before a 5 only white space, what draws nothing, a zero or a plus
    // leave 5. The signs drawn before a number (Unicode's prepended
    // concatenation marks) are format characters that do draw.
    void theTablesAgreeWithTheToolkitOnEveryCodePoint()
    {
        // The same exceptions as in everyCodePointAlone; the two lists must be kept equal.
        const auto drawnBeforeANumber = [](char32_t c) {
            return (c >= 0x600 && c <= 0x605) || c == 0x6DD || c == 0x70F || c == 0x890 || c == 0x891 || c == 0x8E2
                   || c == 0x110BD || c == 0x110CD;
        };
        QStringList disagreements;
        // Unlike the sweep above, this one leaves out unassigned characters entirely, so each
        // disagreement it finds counts as a failure.
        for (char32_t c = 1; c <= 0x10FFFF; ++c) {
            if ((c >= 0xD800 && c <= 0xDFFF) || QChar::unicodeVersion(c) == QChar::Unicode_Unassigned)
                continue;
            const std::string text = QString::fromUcs4(&c, 1).toStdString();
            const bool digit = QChar::category(c) == QChar::Number_DecimalDigit;
            const NumberReading alone = ReadNumber(text);
            // A character fails if only one side takes it for a digit, or if both do but with
            // different values.
            if (digit != (alone.status == NumberReading::Status::Ok)
                || (digit && alone.value != QChar::digitValue(c)))
                disagreements << QStringLiteral("U+%1 alone").arg(uint(c), 4, 16, QLatin1Char('0'));
            // A zero of any script leaves 5 because "05" is 5. Other characters change or spoil
            // the reading: a 3 gives 35, a minus gives -5, a point gives 0.5 and a letter gives no
            // number.
            const bool leavesFive = QChar::isSpace(c) || (QChar::category(c) == QChar::Other_Format && !drawnBeforeANumber(c))
                                    || (digit && QChar::digitValue(c) == 0) || c == '+' || c == 0xFF0B;
            // The second reading tells apart what the first cannot: alone, a plus, a space and a
            // letter are all merely not Ok, but in front of a 5 the letter ruins the number and
            // the other two do not.
            const NumberReading before = ReadNumber(text + "5");
            if (leavesFive != (before.status == NumberReading::Status::Ok && before.value == 5))
                disagreements << QStringLiteral("U+%1 before 5").arg(uint(c), 4, 16, QLatin1Char('0'));
        }
        // Disagreements are gathered over the whole sweep, so a gap in a table shows as a run of
        // code points. Only the first twenty are printed to keep the message readable.
        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.mid(0, 20).join(QLatin1String(", "))));
    }
};

// Creates a main function without an application object, which is enough because the tests need no
// event loop or window. The moc file is included below since a class with Q_OBJECT is defined in
// this source file.
QTEST_APPLESS_MAIN(TestExpertRoll)
#include "tst_expertroll.moc"
