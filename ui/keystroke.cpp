// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/keystroke.h"

#include "ui/desktop.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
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
        // A filter on the application sees an event before the object it is meant for, whichever
        // window that is in.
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
            // The release half of an automatic repeat is dropped too, but only the real release
            // ends the watch.
            if (!release->isAutoRepeat())
                finish();
            return true;
        }
        // A click, like a press of another key, ends the watch and still reaches its target.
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
        // deleteLater waits for the event loop, so the filter is taken off first; otherwise it
        // could still swallow a new press of the same key.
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
        // A release is only noted and goes on its way; the next press is compared with it.
        if (event->type() == QEvent::KeyRelease) {
            releasedKey_ = stroke->key();
            releasedAt_ = stroke->timestamp();
            return false;
        }
        if (stroke->key() != releasedKey_ || stroke->timestamp() != releasedAt_)
            return false;
        // With Space released at 5000, a press of Space at 5000 is sent again marked as a repeat,
        // while one at 5030 passes untouched. The copy comes through this filter too, and its
        // repeat mark lets it by, so this does not recurse.
        QKeyEvent repeat(QEvent::KeyPress, stroke->key(), stroke->modifiers(), stroke->nativeScanCode(),
                         stroke->nativeVirtualKey(), stroke->nativeModifiers(), stroke->text(), true,
                         stroke->count());
        repeat.setTimestamp(stroke->timestamp());
        QCoreApplication::sendEvent(watched, &repeat);
        return true;
    }

private:
    // No press matches these zeros, since strokes with a time of 0 are turned away before the
    // comparison.
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

// Watches every key press of the program while the action lives.
class ShortcutByPlace : public QObject
{
    Q_OBJECT

public:
    explicit ShortcutByPlace(QAction *action)
        : QObject(action)
        , action_(action)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const auto key = char32_t(press->key());
        if (press->modifiers() != Qt::ControlModifier || press->isAutoRepeat() || !isKeyOfLatinQ(press)
            || !QChar::isLetter(key) || QChar::script(key) == QChar::Script_Latin || !action_->isEnabled())
            return false;
        action_->trigger();
        return true;
    }

private:
    QAction *action_;
};

class MenuStepper : public QObject
{
    Q_OBJECT
public:
    explicit MenuStepper(QMenuBar *bar)
        : QObject(bar)
        , bar_(bar)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        // Right on an entry with a menu of its own opens that one.
        if (key == Qt::Key_Right && menu->activeAction() && menu->activeAction()->menu())
            return false;
        const QList<QAction *> menus = bar_->actions();
        const qsizetype at = menus.indexOf(menu->menuAction());
        // A menu whose own action is not on the bar is left to the toolkit.
        if (at < 0)
            return false;
        // Wraps at both ends. With three menus, Left from the first gives (0 + 2) % 3 = 2, and
        // Right from the last gives (2 + 1) % 3 = 0.
        QMenu *next = menus.at((at + (key == Qt::Key_Right ? 1 : menus.size() - 1)) % menus.size())->menu();
        menu->hide();
        bar_->setActiveAction(next->menuAction());
        return true;
    }

private:
    QMenuBar *bar_;
};

} // namespace

void stepThroughMenusQuietly(QMenuBar *bar)
{
    // The bar owns the stepper. Only menus on the bar at this call are watched, so call it once
    // they are added.
    auto *stepper = new MenuStepper(bar);
    for (QAction *action : bar->actions()) {
        if (QMenu *menu = action->menu())
            menu->installEventFilter(stepper);
    }
}

void takeCtrlQByPlace(QAction *action)
{
    new ShortcutByPlace(action);
}

void mendMissedKeyRepeats()
{
    // The application owns the mender; the pointer clears itself when that goes, and until then
    // further calls add no second filter.
    static QPointer<RepeatMender> mender;
    if (!mender)
        mender = new RepeatMender;
}

bool typesCharacter(const QKeyEvent *press)
{
    if (!press->text().isEmpty())
        return true;
    switch (press->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

void endKeystrokeHere(const QKeyEvent *press)
{
    // Only the key code is kept, so the press event need not outlive this call.
    new KeystrokeEnd(press->key());
}

} // namespace rulvane

#include "keystroke.moc"
