// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/numberbox.h"

#include "roller/expertroll.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/toolkit.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QCompleter>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QValidator>
#include <QWheelEvent>

namespace rulvane {

namespace {

QString oneLine(const QString &text)
{
    return QString::fromStdString(OneLine(text.toStdString()));
}

// A tab or a line break, as a number copied from a spreadsheet cell ends
// with, becomes a space, so the box and a message show the same text. A
// paste or a drop is put on one line before it goes in, as one step that
// Undo takes back; the validator catches whatever else comes in, which
// the line edit then cannot undo.
class OneLineValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = oneLine(input);
        return Acceptable;
    }
};

class OneLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event != QKeySequence::Paste || isReadOnly()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        // Shift+Ctrl+Insert pastes the selection where the desktop has one.
        const bool selection = event->key() == Qt::Key_Insert
                               && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && QGuiApplication::clipboard()->supportsSelection();
        pasteOnOneLine(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::MiddleButton || isReadOnly() || !QGuiApplication::clipboard()->supportsSelection()) {
            QLineEdit::mouseReleaseEvent(event);
            return;
        }
        deselect();
        pasteOnOneLine(QClipboard::Selection);
        event->accept();
    }
    void dropEvent(QDropEvent *event) override
    {
        if (!event->mimeData()->hasText()) {
            QLineEdit::dropEvent(event);
            return;
        }
        QMimeData line;
        line.setText(oneLine(event->mimeData()->text()));
        QDropEvent drop(event->position(), event->possibleActions(), &line, event->buttons(), event->modifiers(),
                        event->type());
        drop.setDropAction(event->dropAction());
        QLineEdit::dropEvent(&drop);
        event->setDropAction(drop.dropAction());
        event->setAccepted(drop.isAccepted());
    }

private:
    void pasteOnOneLine(QClipboard::Mode mode)
    {
        const QString text = QGuiApplication::clipboard()->text(mode);
        if (!text.isEmpty() || hasSelectedText())
            insert(oneLine(text));
    }
};

// The toolkit names an editable list by its text on Linux, and Orca 48 then
// reads the text as the name and the list's current entry as the value:
// "x editable combo box 6" for a box holding "x". Here the box's value is
// its text, and its name is its label's where readers take it from there.
class AccessibleNumberBox : public QAccessibleWidget
#if RULVANE_TOOLKIT_HAS_OBJECT_ATTRIBUTES
    , public QAccessibleAttributesInterface
#endif
{
public:
    explicit AccessibleNumberBox(NumberBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == box()->view())
            return 0;
        if (child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->lineEdit()->text();
        if (t == QAccessible::Name && readersNameByLabels())
            return {};
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
#if RULVANE_TOOLKIT_HAS_OBJECT_ATTRIBUTES
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface *>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

#if RULVANE_TOOLKIT_HAS_OBJECT_ATTRIBUTES
    // Orca takes a list's value from "valuetext" before any entry.
    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), text(QAccessible::Value)}});
    }
#endif

private:
    NumberBox *box() const { return static_cast<NumberBox *>(widget()); }
};

QAccessibleInterface *accessibleNumberBox(const QString &, QObject *object)
{
    auto *box = qobject_cast<NumberBox *>(object);
    return box ? new AccessibleNumberBox(box) : nullptr;
}

// The weakest contrast with the window along the middle of a box's four
// sides, taking the strongest pixel of the two outermost.
double weakestEdge(const QImage &drawn, const QColor &window)
{
    const int w = drawn.width();
    const int h = drawn.height();
    double weakest = 21;
    for (const auto &[at, inward] : {std::pair{QPoint(w / 2, 0), QPoint(0, 1)},
                                     std::pair{QPoint(w / 2, h - 1), QPoint(0, -1)},
                                     std::pair{QPoint(0, h / 2), QPoint(1, 0)},
                                     std::pair{QPoint(w - 1, h / 2), QPoint(-1, 0)}}) {
        double strongest = 1;
        for (const QPoint &p : {at, at + inward}) {
            strongest = std::max(strongest, contrastBetween(drawn.pixelColor(p), window));
        }
        weakest = std::min(weakest, strongest);
    }
    return weakest;
}

// An edge that stands out less than this from the window reads as none.
// The toolkit's own frame has 2:1 on its light window, a shade on a dark
// one (1.25:1); Breeze draws none at the boxes' height.
constexpr double VisibleEdge = 1.5;

// Over the whole box, on top of its line edit, and deaf to the mouse.
class OwnEdges : public QWidget
{
    Q_OBJECT
public:
    explicit OwnEdges(QComboBox *box)
        : QWidget(box)
        , box_(box)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    bool frame = false;
    bool focus = false;

protected:
    // A line half way from the window's colour to its text's, two in the
    // highlight's for the focus, each the text's colour where it would
    // stand out less than 3:1.
    void paintEvent(QPaintEvent *) override
    {
        const bool focused = box_->hasFocus();
        if (focused ? !focus : !frame)
            return;
        const QColor window = palette().color(QPalette::Window);
        const QColor text = palette().color(QPalette::WindowText);
        QColor line = focused ? palette().color(QPalette::Highlight)
                              : QColor((text.red() + window.red()) / 2, (text.green() + window.green()) / 2,
                                       (text.blue() + window.blue()) / 2);
        if (contrastBetween(line, window) < 3.0)
            line = text;
        QPainter painter(this);
        painter.setPen(line);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (focused)
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    QComboBox *box_;
};


} // namespace

NumberBox::NumberBox(QWidget *parent, const char *name, const char *text, const QRect &rect)
    : QComboBox(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleNumberBox);
        return true;
    }();
    (void)installed;
    setObjectName(QString::fromLatin1(name));
    // The wheel changes only the box the user is in, and gives no box the
    // focus: a list takes it on the wheel by default.
    setFocusPolicy(Qt::StrongFocus);
    makeEditableWithoutCompleter();
    setInsertPolicy(QComboBox::NoInsert);
    setValidator(new OneLineValidator(this));
    ownEdges_ = new OwnEdges(this);
    ownEdges_->hide();
    setGeometry(rect);
    setEditText(QString::fromLatin1(text));
}

// Made editable as setEditable(true) makes a list, less two things built
// for nothing as Main is: the completer on the list's model, which the box
// would remove at once (a list builds none for a line edit that has one,
// and removing the line edit's own deletes it), and the popup's container,
// which waits until it is needed, as it does for any line edit set by
// hand. Where the style opens lists as menus, an editable list's container
// has a scroll bar of its own: made now, as the toolkit makes it.
void NumberBox::makeEditableWithoutCompleter()
{
    auto *edit = new OneLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    setCompleter(nullptr);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool NumberBox::drawsItsArrow() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QImage drawn(size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    painter.end();
    const QRect arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this) & rect();
    for (int y = arrow.top(); y <= arrow.bottom(); ++y) {
        for (int x = arrow.left(); x <= arrow.right(); ++x) {
            if (drawn.pixel(x, y) != drawn.pixel(arrow.topLeft()))
                return true;
        }
    }
    return false;
}


// What the style shows of the box, with its line edit over it, focused and
// not: whether each edge stands out from the window. Worked out again for
// each style, palette and size, never while a window paints.
void NumberBox::drawOwnEdgesWhereNeeded()
{
    auto *edges = static_cast<OwnEdges *>(ownEdges_);
    const QColor window = palette().color(QPalette::Window);
    const auto drawn = [this, &window](bool focus) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.state.setFlag(QStyle::State_HasFocus, focus);
        QImage image(size(), QImage::Format_RGB32);
        image.fill(window);
        QPainter painter(&image);
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        lineEdit()->render(&painter, lineEdit()->pos());
        return image;
    };
    const QImage plain = drawn(false);
    const QImage focused = drawn(true);
    edges->frame = weakestEdge(plain, window) < VisibleEdge;
    edges->focus = focused == plain || weakestEdge(focused, window) < VisibleEdge;
    edges->setGeometry(rect());
    edges->setVisible(edges->frame || edges->focus);
    edges->raise();
}

void NumberBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (isVisible() && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
        drawOwnEdgesWhereNeeded();
}

void NumberBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    if (isVisible())
        drawOwnEdgesWhereNeeded();
}

void NumberBox::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    drawOwnEdgesWhereNeeded();
}

void NumberBox::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace rulvane

#include "numberbox.moc"
