/*
 * Keeps items, buttons and overlay labels parallel by index; the QButtonGroup gives each button
 * its index as id, so clicks arrive at buttonClicked as indexes, and buttonClicked reverts them
 * while read-only. SetItems rebuilds the buttons only when the item count changes and otherwise
 * just renames them. arrange lays the buttons out column by column. updateOverlays disables the
 * buttons while read-only and, while the group is also meant visible and enabled, places a label
 * over each caption; the event filter moves the labels along with their buttons. Tab stops follow
 * the checked button.
 */
#include "controls/radiogroup.h"

#include "controls/captionoverlay.h"
#include "settings/trvinifile.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

TTrvRadioGroup::TTrvRadioGroup(QWidget *parent)
    : TTrvRadioGroup(QString(), parent)
{
}

TTrvRadioGroup::TTrvRadioGroup(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    // idClicked comes only from clicks, not from setChecked, so choices made by the program never
    // raise OnClick.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { buttonClicked(id); });
    // idToggled also covers checks made by the program, so tab stops follow every choice.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            keepTabStopOnChosen();
    });
}

TTrvRadioGroup::~TTrvRadioGroup() = default;

void TTrvRadioGroup::SetItems(const QStringList &items)
{
    // With the same count, the texts change in place, and the buttons, checked state, focus and
    // overlays are kept.
    if (items.size() == m_items.size()) {
        m_items = items;
        for (int i = 0; i < m_buttons.size(); ++i)
            m_buttons.at(i)->setText(items.at(i));
        updateOverlays();
        return;
    }
    m_items = items;
    rebuildButtons();
}

void TTrvRadioGroup::SetItemText(int index, const QString &text)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index] = text;
    m_buttons.at(index)->setText(text);
    updateOverlays();
}

void TTrvRadioGroup::SetItemIndex(int index)
{
    // Any out-of-range index, such as 7 with three items, is stored as -1.
    if (index < 0 || index >= m_buttons.size())
        index = -1;
    m_itemIndex = index;
    if (index >= 0) {
        m_buttons.at(index)->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    m_group->setExclusive(false);
    for (QRadioButton *button : std::as_const(m_buttons))
        button->setChecked(false);
    m_group->setExclusive(true);
    // When nothing is checked, no toggle to true fires, so the tab stops are reset here.
    keepTabStopOnChosen();
}

void TTrvRadioGroup::SetColumns(int columns)
{
    // A count below 1 becomes 1, which also keeps arrange from dividing by zero.
    columns = qMax(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    arrange();
}

void TTrvRadioGroup::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    QGroupBox::setEnabled(enabled);
    updateOverlays();
}

void TTrvRadioGroup::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    updateOverlays();
}

QRadioButton *TTrvRadioGroup::Button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

QList<QLabel *> TTrvRadioGroup::Overlays() const
{
    QList<QLabel *> labels;
    // The QPointer skips labels that were deleted elsewhere.
    for (const QPointer<QLabel> &label : m_overlays) {
        if (label)
            labels << label.data();
    }
    return labels;
}

void TTrvRadioGroup::rebuildButtons()
{
    for (const QPointer<QLabel> &label : std::as_const(m_overlays))
        delete label.data();
    m_overlays.clear();
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        auto *button = new QRadioButton(m_items.at(i), this);
        // Each button is named after the group plus "Item" and its index; the id given to the
        // group equals that index.
        button->setObjectName(objectName() + QStringLiteral("Item%1").arg(i));
        // The filter catches the buttons' move and resize events to keep the overlays in place.
        button->installEventFilter(this);
        m_group->addButton(button, i);
        m_buttons << button;
    }
    // The items follow the group in the tab order, wherever it stands, not the form's last control made so
    // far. Qt orders only widgets that take the focus, which the group itself does not.
    const Qt::FocusPolicy own = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget *previous = this;
    for (QRadioButton *button : std::as_const(m_buttons)) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    setFocusPolicy(own);
    arrange();
    // Reapplies the stored choice to the new buttons; an index beyond the new count becomes -1.
    SetItemIndex(m_itemIndex);
    keepTabStopOnChosen();
}

void TTrvRadioGroup::keepTabStopOnChosen()
{
    // Tab enters the group at the chosen item (at every item while none is chosen); the arrow keys move
    // within it. Qt keeps the tab stop on the item that had the focus last, which after a choice made
    // from the program, or at the start, need not be the chosen one.
    const QAbstractButton *chosen = m_group->checkedButton();
    for (QRadioButton *button : std::as_const(m_buttons)) {
        // With the second of three items checked, only that item takes Tab; with none checked, all
        // three do.
        const bool stop = !chosen || button == chosen;
        button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TTrvRadioGroup::arrange()
{
    for (QRadioButton *button : std::as_const(m_buttons))
        m_layout->removeWidget(button);
    const int n = int(m_buttons.size());
    // rows is the item count divided by the columns, rounded up: 5 items in 2 columns give 3 rows,
    // with items 0 to 2 in column 0 and items 3 and 4 in column 1. With no items, rows stays 1.
    const int rows = qMax(1, (n + m_columns - 1) / m_columns);
    for (int i = 0; i < n; ++i)
        m_layout->addWidget(m_buttons.at(i), i % rows, i / rows);
    for (int c = 0; c < m_columns; ++c)
        m_layout->setColumnStretch(c, 1);
    updateOverlays();
}

void TTrvRadioGroup::updateOverlays()
{
    const bool wanted = m_readOnly && IsMeantVisible(this) && m_enabled;
    if (wanted) {
        // Activating the layout first gives the buttons their current geometry before the labels
        // are placed.
        m_layout->activate();
        // Resizing keeps the existing labels; new slots are null and are created in the loop.
        m_overlays.resize(m_buttons.size());
        for (int i = 0; i < m_buttons.size(); ++i) {
            if (!m_overlays.at(i))
                m_overlays[i] = CreateCaptionOverlay(m_buttons.at(i), this);
            m_overlays.at(i)->setText(m_buttons.at(i)->text());
            m_overlays.at(i)->setFont(m_buttons.at(i)->font());
            PlaceCaptionOverlay(m_overlays.at(i), m_buttons.at(i));
        }
    } else {
        for (int i = 0; i < m_overlays.size(); ++i)
            RemoveCaptionOverlay(m_overlays.at(i), m_buttons.value(i));
        m_overlays.clear();
    }
    for (QRadioButton *button : std::as_const(m_buttons))
        button->setEnabled(m_enabled && !m_readOnly);
}

void TTrvRadioGroup::buttonClicked(int index)
{
    // The click has already checked the button, so the stored choice is checked again.
    if (m_readOnly) {
        SetItemIndex(m_itemIndex);
        return;
    }
    // Clicking the already chosen item raises no OnClick.
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    emit OnClick();
}

bool TTrvRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_overlays.isEmpty() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        const qsizetype i = m_buttons.indexOf(qobject_cast<QRadioButton *>(watched));
        if (i >= 0 && i < m_overlays.size() && m_overlays.at(i))
            PlaceCaptionOverlay(m_overlays.at(i), m_buttons.at(i));
    }
    return QGroupBox::eventFilter(watched, event);
}

void TTrvRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    // A resize only needs work while labels exist; showEvent always updates, as being shown can
    // make labels wanted.
    if (!m_overlays.isEmpty())
        updateOverlays();
}

void TTrvRadioGroup::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    updateOverlays();
}

QStringList TTrvRadioGroup::GetTexts() const
{
    QStringList lines;
    // An empty caption or hint is written as ".", which keeps the item lines in place; SetTexts
    // skips ".".
    lines << (title().isEmpty() ? QStringLiteral(".") : title());
    lines << (toolTip().isEmpty() ? QStringLiteral(".") : toolTip());
    lines << m_items;
    return lines;
}

void TTrvRadioGroup::SetTexts(const QStringList &lines, int first, int count)
{
    if (count <= 0)
        return;
    const QString caption = TranslationLine(lines, first);
    if (caption != QLatin1String("."))
        setTitle(caption);
    if (count > 1) {
        const QString hint = TranslationLine(lines, first + 1);
        if (hint != QLatin1String("."))
            setToolTip(hint);
    }
    // Trailing empty item lines are dropped, but never the caption or hint lines: for "Size", ".",
    // "Small", "Large", "" the items are Small and Large, and the hint stays as it was.
    int last = first + count - 1;
    while (last >= first + 2 && TranslationLine(lines, last).isEmpty())
        --last;
    QStringList items;
    for (int i = first + 2; i <= last; ++i)
        items << TranslationLine(lines, i);
    // SetItems may rebuild the buttons, so the choice is saved first and restored afterwards; it
    // becomes none if it lies beyond the new items.
    const int selected = m_itemIndex;
    SetItems(items);
    SetItemIndex(selected);
}

void TTrvRadioGroup::LoadFromIni(TTrvIniFile &ini, const QString &section)
{
    // The current index is the default when the key is missing.
    SetItemIndex(ini.ReadInteger(section, objectName(), m_itemIndex));
}

void TTrvRadioGroup::SaveToIni(TTrvIniFile &ini, const QString &section)
{
    ini.WriteInteger(section, objectName(), m_itemIndex);
}
