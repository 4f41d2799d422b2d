// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// The first floor: an empty Qt window, and on a key press a second one,
// the least a Qt Widgets program that shows a window can do.

#include "../frames.h"

#include <QFrame>

namespace {

class EmptyWindow : public QWidget
{
    Q_OBJECT
public:
    EmptyWindow() { resize(400, 300); }

protected:
    void keyPressEvent(QKeyEvent *) override
    {
        next_.resize(400, 300);
        next_.show();
    }

private:
    QFrame next_; // of its own class, so that only it is watched
};

} // namespace

int main(int argc, char **argv)
{
    bench::FrameWatchingApp app(argc, argv);
    EmptyWindow window;
    return bench::run(app, {&EmptyWindow::staticMetaObject, [&window] { window.show(); },
                            [&window]() -> QWidget * { return &window; }, &QFrame::staticMetaObject});
}

#include "empty.moc"
