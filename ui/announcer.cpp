// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/announcer.h"

#include <QAccessibleWidget>

namespace rulvane {

namespace {

// The toolkit has no announcement of its own before 6.8, and its bridge
// drops alerts; a notification that is shown is what readers speak.
QAccessibleInterface *notificationFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Hidden and shown again, so that a repeated text is news as well.
void Announcer::announce(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
}

} // namespace rulvane
