// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/keystroke.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace rulvane {

namespace {

// Watches the whole program, for one stroke of one key, then goes.
class KeystrokeEnd : public QObject
{
    Q_OBJECT

public:
    explicit KeystrokeEnd(int key)
        : QObject(QCoreApplication::instance())
        , key_(key)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() != key_)
                break;
            // Taken, so that it is no shortcut either.
            event->accept();
            return true;
        case QEvent::KeyRelease: {
            const auto *release = static_cast<QKeyEvent *>(event);
            if (release->key() != key_)
                return false;
            if (!release->isAutoRepeat())
                finish();
            return true;
        }
        case QEvent::MouseButtonPress:
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        finish();
        return false;
    }

private:
    // At once: the next event may be the key's next stroke.
    void finish()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }


    int key_;
};

} // namespace

void endKeystrokeHere(const QKeyEvent *press)
{
    new KeystrokeEnd(press->key());
}

} // namespace rulvane

#include "keystroke.moc"
