// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/announcer.h"

#include "ui/toolkit.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QWindow>

namespace rulvane {

namespace {

// Where the toolkit has no announcement of its own, and its bridge drops
// alerts, a notification that is shown is what readers speak. It is named
// by its text alone, never by the frame it stands in.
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
}

void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
#if RULVANE_TOOLKIT_ANNOUNCES
    // From the panel it speaks for, which readers see showing.
    QAccessibleAnnouncementEvent announcement(parentWidget(), text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Only readers are told that it shows: shown for real, it would be shown
    // again, and spoken again, whenever its panel comes back.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

void announceDescriptionOnFocus([[maybe_unused]] QWidget *window)
{
#if RULVANE_TOOLKIT_ANNOUNCES
    // Said once: the connection goes with its context.
    auto *once = new QObject(window);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, once, [window, once](QWindow *focus) {
        if (!focus || focus != window->windowHandle())
            return;
        QAccessibleAnnouncementEvent announcement(window, window->accessibleDescription());
        QAccessible::updateAccessibility(&announcement);
        once->deleteLater();
    });
#endif
}

void announcePanelShown([[maybe_unused]] QWidget *panel)
{
#if RULVANE_TOOLKIT_ANNOUNCES
    // The name readers know it by: a group box's is its title.
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel)) {
        QAccessibleAnnouncementEvent announcement(panel, face->text(QAccessible::Name));
        QAccessible::updateAccessibility(&announcement);
    }
#endif
}

void announceTextSelected([[maybe_unused]] QWidget *box)
{
#if RULVANE_TOOLKIT_ANNOUNCES
    QAccessibleAnnouncementEvent announcement(box, QStringLiteral("Text selected"));
    QAccessible::updateAccessibility(&announcement);
#endif
}

} // namespace rulvane
