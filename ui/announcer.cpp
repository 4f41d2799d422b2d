// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/announcer.h"

#include <QAccessibleWidget>

namespace rulvane {

namespace {

// The toolkit has no announcement of its own before 6.8, and its bridge
// drops alerts; a notification that is shown is what readers speak. It is
// named by its text alone, never by the frame it stands in.
class Notification : public QAccessibleWidget
{
public:
    explicit Notification(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *notificationFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
        return new Notification(static_cast<QWidget *>(object));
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
    parent->installEventFilter(this);
}

// What was said is put away with the panel it stands in; when that comes
// back, it is not said again as news.
bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Hide)
        hide();
    return false;
}

// Hidden and shown again, so that a repeated text is news as well.
void Announcer::announce(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
}

} // namespace rulvane
