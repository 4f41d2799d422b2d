// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/panel.h"

#include "ui/controls.h"

#include <QAccessible>
#include <QEvent>

namespace rulvane {

Panel::Panel(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

// Screen readers keep the states they have read of each object, and the
// toolkit tells them only that a panel shown again is showing, not that it
// is visible: one read while the panel was away would stay out of reach
// of their review of the screen. So a panel shown again comes back to them
// as new objects, which they read afresh.
void Panel::setVisible(bool visible)
{
    const bool shown = visible && isHidden();
    QGroupBox::setVisible(visible);
    if (!shown || !QAccessible::isActive())
        return;
    QAccessibleEvent gone(this, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QList<QWidget *> objects = findChildren<QWidget *>();
    objects.prepend(this);
    for (QWidget *object : objects) {
        if (object->window() != window()) // a list's popup is a window of its own
            continue;
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
    QAccessibleEvent back(this, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&back);
}

// A style or palette that changes while the program runs (Windows turning
// dark) is judged again: the buttons may read under the new one, or not.
void Panel::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        drawButtonsReadably(this);
}

} // namespace rulvane
