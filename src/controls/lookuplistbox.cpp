/*
 * A frameless top-level popup that lists lookup entries, with an optional title above a list
 * framed by a one-pixel line. It works either as a single choice or with check boxes for multiple
 * choice. Fill builds the rows with a parallel key list and sizes the window through
 * LookupListSize. Select sets the starting choice and remembers it, and ShowAt places the window
 * inside its screen and stores the close callback. CloseLookup is reached from Enter, Escape, a
 * double click or any hide, and reports through that callback once per showing, from the event
 * loop.
 */
#include "controls/lookuplistbox.h"

#include "controls/lookuplayout.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>

TTrvLookupListbox::TTrvLookupListbox(bool multiSel, QWidget *owner)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_multiSel(multiSel),
      m_screen(owner ? owner->screen() : nullptr)
{
    setObjectName(QStringLiteral("TTrvLookupListbox"));
    // Create hands the popup out in a unique_ptr, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("PnlTitle"));
    m_title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->hide();

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("PnlList"));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The line is drawn in the palette's text colour: black on a light desktop, light on a dark one.
    m_frame->setLineWidth(1);

    m_list = new QListWidget(m_frame);
    m_list->setObjectName(multiSel ? QStringLiteral("CheckList") : QStringLiteral("ListBox"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    // The popup is as wide as its widest text; the last pixels may be clipped, never the whole word.
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are 13 pixels high; an 11-pixel font fits them.
    QFont small = m_list->font();
    small.setPixelSize(11);
    m_list->setFont(small);
    m_list->installEventFilter(this);
    if (!multiSel) {
        // Only single choice closes on a double click; with check boxes the list stays open.
        connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { CloseLookup(false); });
    }
}

TTrvLookupListbox::~TTrvLookupListbox()
{
    // Freed while shown (a second lookup replaces this one): nothing is reported.
    m_shown = false;
    // With m_shown false and no callback, any CloseLookup reached after this returns at once and
    // calls nothing.
    m_onClose = nullptr;
}

std::unique_ptr<ITrvLookupPopup> TTrvLookupListbox::Create(bool multiSel, QWidget *owner)
{
    return std::make_unique<TTrvLookupListbox>(multiSel, owner);
}

int TTrvLookupListbox::screenHeight() const
{
    const QScreen *screen = m_screen ? m_screen : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

void TTrvLookupListbox::Fill(const QStringList &entries, const QString &title)
{
    m_keys.clear();
    m_list->clear();
    const QFontMetrics textMetrics = m_list->fontMetrics();
    // The title counts toward the width, so a title wider than every entry sets the popup's width.
    int widest = title.isEmpty() ? 0 : m_title->fontMetrics().horizontalAdvance(title);
    for (const QString &entry : entries) {
        const qsizetype eq = entry.indexOf(u'=');
        const QString key = eq < 0 ? entry : entry.left(eq);
        const QString text = eq < 0 ? QString() : entry.mid(eq + 1);
        const int width = textMetrics.horizontalAdvance(text);
        auto *item = new QListWidgetItem(text, m_list);
        // Each row gets the fixed row height that the size computation counts with.
        item->setSizeHint(QSize(width, LookupRowHeight));
        if (m_multiSel) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // Rows and keys share indices, so m_keys.at(row) is the key of that row, which Select and
        // Result depend on.
        m_keys.append(key);
        widest = qMax(widest, width);
    }

    const bool titleShown = !title.isEmpty();
    m_title->setText(title);
    m_title->setVisible(titleShown);
    const TLookupListSize size = LookupListSize(widest, int(m_keys.size()), m_multiSel, titleShown, screenHeight());
    // The scroll bar shows exactly when the list was cut to fit the screen, and LookupListSize has
    // already added its width.
    m_list->setVerticalScrollBarPolicy(size.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int top = titleShown ? LookupTitleHeight : 0;
    m_title->setGeometry(0, 0, size.clientWidth, LookupTitleHeight);
    m_frame->setGeometry(0, top, size.clientWidth, size.listHeight + 2);
    // The list starts at (1, 1) and is two pixels narrower and shorter than the frame, so the
    // frame's one-pixel line surrounds it.
    m_list->setGeometry(1, 1, size.clientWidth - 2, size.listHeight);
    setFixedSize(size.clientWidth, size.clientHeight);
}

void TTrvLookupListbox::Select(const QString &text)
{
    m_startText = text;
    if (m_multiSel) {
        static const QRegularExpression separators(QStringLiteral("[,; ]+"));
        // In multiple choice, "a, b;c" gives the words a, b and c. Each row whose key is among
        // them is checked and every other row is unchecked.
        const QStringList words = text.split(separators, Qt::SkipEmptyParts);
        for (int row = 0; row < m_list->count(); ++row)
            m_list->item(row)->setCheckState(words.contains(m_keys.at(row)) ? Qt::Checked : Qt::Unchecked);
        return;
    }
    // Single choice matches the whole text against the keys, and an unknown key selects no row.
    const int row = int(m_keys.indexOf(text));
    m_list->setCurrentRow(row);
    if (row < 0) {
        m_list->clearSelection();
        return;
    }
    // The selected row is scrolled to the top of the list.
    m_list->scrollToItem(m_list->item(row), QAbstractItemView::PositionAtTop);
}

QString TTrvLookupListbox::Result() const
{
    if (m_multiSel) {
        QStringList checked;
        for (int row = 0; row < m_list->count(); ++row) {
            if (m_list->item(row)->checkState() == Qt::Checked)
                checked.append(m_keys.at(row));
        }
        // Checked keys are joined in list order: with rows a, b and c, the start text "c a" gives
        // "a,c".
        return checked.join(u',');
    }
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return QString();
    // value() gives an empty key for a row that is out of range.
    return m_keys.value(m_list->row(selected.first()));
}

void TTrvLookupListbox::ShowAt(const QPoint &screenPoint, std::function<void()> onClose)
{
    // Kept inside the screen that holds the point.
    QPoint topLeft = screenPoint;
    // A point that lies on no screen is used as given.
    if (const QScreen *screen = QGuiApplication::screenAt(screenPoint)) {
        const QRect area = screen->availableGeometry();
        // The popup is clamped so that all of it lies in the available area. On a screen spanning
        // 0 to 1919, a 200-wide popup at x 1850 moves to 1720. qMax keeps the left edge when the
        // popup is wider than the area.
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() + 1 - width())));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() + 1 - height())));
    }
    move(topLeft);
    m_onClose = std::move(onClose);
    m_shown = true;
    show();
    // The list takes the focus so that the event filter sees the keys.
    m_list->setFocus(Qt::PopupFocusReason);
}

void TTrvLookupListbox::CloseLookup(bool restoreSelection)
{
    // m_shown is cleared before hide(), so the hideEvent that hide() causes returns here, and each
    // showing reports only once.
    if (!m_shown)
        return;
    if (restoreSelection)
        Select(m_startText);
    m_shown = false;
    hide();
    // Run from the event loop, not from inside this popup's own handlers: the owner may then free the
    // popup, and a popup freed before the call is not reached.
    if (std::function<void()> callback = std::exchange(m_onClose, nullptr)) {
        QMetaObject::invokeMethod(
            qApp, [guard = QPointer<TTrvLookupListbox>(this), callback = std::move(callback)] {
                if (guard)
                    callback();
            },
            Qt::QueuedConnection);
    }
}

bool TTrvLookupListbox::handleKey(int key)
{
    if (key == Qt::Key_Escape) {
        CloseLookup(true);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Multiple choice keeps its checks on Enter. Single choice keeps a selected row and falls
        // back to the start when none is selected.
        CloseLookup(!m_multiSel && m_list->selectedItems().isEmpty());
        return true;
    }
    return false;
}

bool TTrvLookupListbox::eventFilter(QObject *watched, QEvent *event)
{
    // The popup sees the keys before its list does.
    if (watched == m_list && event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TTrvLookupListbox::keyPressEvent(QKeyEvent *event)
{
    // Keys that reach the window itself rather than the list get the same handling.
    if (handleKey(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TTrvLookupListbox::hideEvent(QHideEvent *event)
{
    // Hidden from outside: a popup window closes when the user clicks elsewhere or the program loses the
    // activation. That accepts the current choice.
    QWidget::hideEvent(event);
    CloseLookup(false);
}
