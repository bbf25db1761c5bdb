/*
 * Implements an edit field's lookup: entries of the form "key=text", a popup button and an
 * optional caption label, both created on the field's parent to the right of the field. Refresh
 * creates or frees the two widgets from the entries and ShowDispLabel, and UpdatePlacement and
 * UpdateState keep them beside the field and in step with it. TLookup opens a popup built by a
 * replaceable factory, fills it with the entries and the field's key, and writes the popup's
 * result back through acceptResult when it closes.
 */
#include "controls/lookup.h"

#include "controls/captionoverlay.h"
#include "controls/edit.h"
#include "controls/lookuplistbox.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

TLookupPopupFactory &popupFactory()
{
    // The factory starts as the lookup list window. SetLookupPopupFactory replaces it for every
    // later lookup, also with an empty one.
    static TLookupPopupFactory factory = &TTrvLookupListbox::Create;
    return factory;
}

// The popup button's glyph: the outline of an upward arrow, 16 x 15 pixels.
QIcon popupGlyph(const QColor &color)
{
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(color);
    QPainterPath arrow;
    arrow.moveTo(7.5, 2.5);
    arrow.lineTo(13.5, 8.5);
    arrow.lineTo(10.5, 8.5);
    arrow.lineTo(10.5, 12.5);
    arrow.lineTo(4.5, 12.5);
    arrow.lineTo(4.5, 8.5);
    arrow.lineTo(1.5, 8.5);
    arrow.closeSubpath();
    painter.drawPath(arrow);
    return QIcon(pixmap);
}

} // namespace

void SetLookupPopupFactory(TLookupPopupFactory factory)
{
    popupFactory() = std::move(factory);
}

TTrvAbstractLookup::TTrvAbstractLookup(TTrvEdit *edit)
    : QObject(edit), m_edit(edit)
{
}

TTrvAbstractLookup::~TTrvAbstractLookup()
{
    // The button and label live on the field's parent, so they are freed here. Each QPointer is
    // null if the parent already freed its widget.
    delete m_button.data();
    delete m_label.data();
}

void TTrvAbstractLookup::SetShowDispLabel(bool show)
{
    m_showDispLabel = show;
    Refresh();
}

void TTrvAbstractLookup::SetEntries(const QStringList &entries)
{
    m_entries = entries;
    Refresh();
    CheckKey();
}

QString TTrvAbstractLookup::EntryText(const QString &key, bool *found) const
{
    for (const QString &entry : m_entries) {
        const qsizetype eq = entry.indexOf(u'=');
        // An entry without "=" is a key with empty text. The first matching entry wins: with
        // "a=Apple" and "a=Avocado", key "a" gives "Apple".
        const QString entryKey = eq < 0 ? entry : entry.left(eq);
        if (entryKey == key) {
            if (found)
                *found = true;
            return eq < 0 ? QString() : entry.mid(eq + 1);
        }
    }
    if (found)
        *found = false;
    return QString();
}

bool TTrvAbstractLookup::CheckKey()
{
    bool found = false;
    // The field's whole text is the key and is compared exactly, with no trimming.
    const QString text = EntryText(m_edit->Text(), &found);
    if (m_label) {
        m_label->setText(text);
        m_label->adjustSize();
        // adjustSize can change the label's height, so the label is centred again.
        UpdatePlacement();
    }
    return found;
}

void TTrvAbstractLookup::ReleaseControls()
{
    delete m_button.data();
    delete m_label.data();
}

void TTrvAbstractLookup::Refresh()
{
    QWidget *parent = m_edit->parentWidget();
    if (m_showDispLabel && !m_label && parent) {
        m_label = new QLabel(parent);
        m_label->setObjectName(m_edit->objectName() + QStringLiteral("DispLabel"));
    } else if (!m_showDispLabel && m_label) {
        delete m_label.data();
    }
    // The button exists only while there are entries and the field has a parent.
    if (!m_entries.isEmpty() && !m_button && parent) {
        m_button = new QToolButton(parent);
        m_button->setObjectName(m_edit->objectName() + QStringLiteral("PopupButton"));
        m_button->setAutoRaise(true);
        m_button->setFocusPolicy(Qt::NoFocus);
        m_button->setIcon(popupGlyph(m_edit->palette().color(QPalette::ButtonText)));
        m_button->setIconSize(QSize(16, 15));
        // The click calls the virtual ShowLookup, so each subclass decides what the button opens.
        connect(m_button, &QToolButton::clicked, this, [this] { ShowLookup(); });
    } else if (m_entries.isEmpty() && m_button) {
        delete m_button.data();
    }
    UpdatePlacement();
    UpdateState();
}

void TTrvAbstractLookup::UpdatePlacement()
{
    const QRect field = m_edit->geometry();
    int buttonWidth = 0;
    if (m_button) {
        // The button is square, two pixels shorter than the field and one pixel lower, so a
        // 22-high field gives a 20 x 20 button. qMax keeps its side at least 1.
        const int side = qMax(1, field.height() - 2);
        m_button->setGeometry(field.x() + field.width(), field.y() + 1, side, side);
        buttonWidth = side;
    }
    if (m_label) {
        const int left = field.x() + field.width() + buttonWidth + 5;
        // The label starts 5 pixels past the button and is centred on the field's height: a field
        // at y 20 and 22 high with a 15-high label gives a top of 20 + 1 + 3 = 24.
        const int top = field.y() + 1 + (field.height() - m_label->height()) / 2;
        m_label->move(left, top);
    }
}

void TTrvAbstractLookup::UpdateState()
{
    const bool visible = IsMeantVisible(m_edit);
    if (m_button) {
        m_button->setVisible(visible);
        m_button->setEnabled(m_edit->isEnabled() && !m_edit->isReadOnly());
        m_button->raise();
    }
    if (m_label)
        m_label->setVisible(visible);
}

void TTrvAbstractLookup::acceptResult(const QString &result)
{
    m_edit->BeforeTextEdit();
    m_edit->SetText(result);
    m_edit->selectAll();
    m_edit->setFocus(Qt::OtherFocusReason);
    emit AfterLookup(m_edit, false);
}

TLookup::TLookup(TTrvEdit *edit)
    : TTrvAbstractLookup(edit)
{
}

TLookup::~TLookup() = default;

void TLookup::ShowLookup()
{
    // Without a popup button there are no entries or no parent, and nothing to open the popup at.
    if (!PopupButton())
        return;
    bool keyFound = false;
    // Only keyFound is needed here, for the BeforeLookup handlers.
    EntryText(Edit()->Text(), &keyFound);
    bool showSelection = true;
    emit BeforeLookup(Edit(), keyFound, &showSelection);
    if (showSelection && !Entries().isEmpty() && popupFactory()) {
        // The previous popup is freed before the factory builds the next one.
        m_popup.reset();
        m_popup = popupFactory()(m_multiSel, Edit());
        if (m_popup) {
            m_popup->Fill(Entries(), QString());
            m_popup->Select(Edit()->Text());
            // The callback captures this popup itself, so it reads the result of the popup that
            // closed.
            ITrvLookupPopup *popup = m_popup.get();
            m_popup->ShowAt(PopupButton()->mapToGlobal(QPoint(0, 0)),
                            [this, popup] { acceptResult(popup->Result()); });
            return;
        }
    }
    // This is reached when a handler stopped the lookup, when there are no entries or no factory,
    // or when the factory made nothing, so AfterLookup still follows BeforeLookup.
    emit AfterLookup(Edit(), false);
}
