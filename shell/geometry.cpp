/*
 * Makes the program's fonts and centres its windows; dialogFont goes through makeFont, so it too
 * gets the family substitution set up there.
 */
#include "shell/geometry.h"

#include <QScreen>
#include <QWidget>

namespace rulvane {

QFont makeFont(const char *family, qreal pointSize, int style)
{
    // Runs once, on the first call, before any font is made here.
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(pointSize);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

QFont dialogFont()
{
    return makeFont("MS Sans Serif", 8.25);
}

void centerOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        // Measured with the window's frame, so the whole window is centred, not just its contents.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace rulvane
