// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/keystroke.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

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

// Watches every key event of the program, for as long as it runs.
class RepeatMender : public QObject
{
    Q_OBJECT

public:
    RepeatMender()
        : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *stroke = static_cast<QKeyEvent *>(event);
        // Events made up by the program itself carry no time.
        if (stroke->isAutoRepeat() || stroke->timestamp() == 0)
            return false;
        if (event->type() == QEvent::KeyRelease) {
            releasedKey_ = stroke->key();
            releasedAt_ = stroke->timestamp();
            return false;
        }
        if (stroke->key() != releasedKey_ || stroke->timestamp() != releasedAt_)
            return false;
        QKeyEvent repeat(QEvent::KeyPress, stroke->key(), stroke->modifiers(), stroke->nativeScanCode(),
                         stroke->nativeVirtualKey(), stroke->nativeModifiers(), stroke->text(), true,
                         stroke->count());
        repeat.setTimestamp(stroke->timestamp());
        QCoreApplication::sendEvent(watched, &repeat);
        return true;
    }

private:
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace

void mendMissedKeyRepeats()
{
    static QPointer<RepeatMender> mender;
    if (!mender)
        mender = new RepeatMender;
}

void endKeystrokeHere(const QKeyEvent *press)
{
    new KeystrokeEnd(press->key());
}

} // namespace rulvane

#include "keystroke.moc"
