// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace rulvane {

// A line for screen readers to speak at once, wherever the focus is: each
// announce() is the toolkit's announcement from the panel where it has
// them (Qt 6.8), else it tells them that a notification with this text
// has shown. Either is spoken even when its text is the same as the last.
// The widget itself stays hidden: it draws nothing, takes neither the
// focus nor a click, and costs nothing on screen.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

// Has readers speak a window's description once, as the window first
// takes the focus: Orca 48 leaves it out when the window itself has the
// focus. Where the toolkit has no announcements, readers speak the
// description themselves, and this does nothing.
void announceDescriptionOnFocus(QWidget *window);

// Has readers speak the name of a panel that has just taken the place of
// another: Orca 48 does not name the panel the focus moves into when that
// is an editable list. Where the toolkit has no announcements, readers
// name it themselves, and this does nothing.
void announcePanelShown(QWidget *panel);

// Has readers hear that the text of a box that has just taken the focus is
// selected, so that what is typed takes its place: Orca 48 reads the text
// of a list that takes the focus, not that it is selected. Where the
// toolkit has no announcements, readers say so themselves, and this does
// nothing.
void announceTextSelected(QWidget *box);

} // namespace rulvane
