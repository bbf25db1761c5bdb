/*
 * A combo box with keyed entries, a read-only mode, colour sets, ini storage and translatable
 * texts. Read-only is emulated: SetReadOnly moves the entries, selection, style, tab stop and size
 * hints into saved members and turns the box into an empty editable box whose read-only edit part
 * shows the chosen text. Leaving read-only restores all of these. While read-only, ItemCount,
 * ItemText, ItemKey, SelectedIndex and the methods built on them use the saved copies, so callers
 * see the same list in both modes. Colours go through TColors and are reapplied on focus, enable
 * and palette changes.
 */
#include "controls/combobox.h"

#include "base/assertion.h"
#include "controls/comboaccessible.h"
#include "settings/trvinifile.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

TTrvComboBox::TTrvComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // The accessible factory is installed before any interface for this box is asked for. Starting
    // as csDropDown makes the box editable.
    TComboBoxAccessible::Install();
    applyStyle(csDropDown);
    updateColors();
}

TTrvComboBox::~TTrvComboBox() = default;

void TTrvComboBox::SetColors(const TColors &colors)
{
    m_colors = colors;
    updateColors();
}

void TTrvComboBox::updateColors()
{
    const bool enabled = isEnabled();
    m_colors.applyTo(this, enabled, m_readOnly, m_focused);
    QPalette pal = palette();
    // applyTo sets only Text and Base; ButtonText is set here from the same inherited palette and
    // state.
    const QColor text = m_colors.textFor(TColors::InheritedPalette(this), enabled, m_readOnly, m_focused);
    if (pal.color(QPalette::ButtonText) != text) {
        pal.setColor(QPalette::ButtonText, text);
        setPalette(pal);
    }
}

void TTrvComboBox::applyStyle(TComboStyle style)
{
    m_style = style;
    setEditable(style == csDropDown);
}

TTrvComboBox::TComboStyle TTrvComboBox::Style() const
{
    // While read-only the real style is always csDropDown, so the wanted style is reported from
    // the saved member.
    return m_readOnly ? m_savedStyle : m_style;
}

void TTrvComboBox::SetStyle(TComboStyle style)
{
    if (m_readOnly)
        m_savedStyle = style;
    else
        applyStyle(style);
}

bool TTrvComboBox::TabStop() const
{
    return m_readOnly ? m_savedTabStop : bool(focusPolicy() & Qt::TabFocus);
}

void TTrvComboBox::SetTabStop(bool tabStop)
{
    if (m_readOnly)
        m_savedTabStop = tabStop;
    else
        setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TTrvComboBox::SetReadOnly(bool readOnly)
{
    // The early return keeps a repeated call from overwriting the saved members with the read-only
    // copy.
    if (readOnly == m_readOnly)
        return;
    // The selection and the shown text are the same before and after: the emptied and refilled list
    // tells nobody of a change.
    const QSignalBlocker silent(this);
    if (readOnly) {
        m_savedTabStop = focusPolicy() & Qt::TabFocus;
        setFocusPolicy(Qt::ClickFocus);
        m_savedItems.clear();
        for (int i = 0; i < count(); ++i) {
            m_savedItems.push_back({itemText(i), itemData(i, ItemKeyRole).toInt(), itemData(i, ItemStoredRole),
                                    itemIcon(i)});
        }
        m_savedIndex = currentIndex();
        m_savedStyle = m_style;
        // The size hints are taken before the list is emptied, so the box keeps the size it had
        // while its list is gone.
        m_savedSizeHint = sizeHint();
        m_savedMinimumSizeHint = minimumSizeHint();
        QString shown = currentText();
        // A non-editable box shows the selected entry's text, or nothing when no entry is
        // selected.
        if (m_style != csDropDown)
            shown = m_savedIndex >= 0 ? itemText(m_savedIndex) : QString();
        // The flag is set before the box is emptied, so sizeHint and minimumSizeHint already
        // answer with the saved sizes.
        m_readOnly = true;
        m_style = csDropDown;
        setEditable(true);
        clear();
        setEditText(shown);
        lineEdit()->setReadOnly(true);
        lineEdit()->setCursorPosition(0);
    } else {
        // The shown text is read first, because applyStyle and clear change it.
        const QString shown = currentText();
        lineEdit()->setReadOnly(false);
        m_readOnly = false;
        setFocusPolicy(m_savedTabStop ? Qt::StrongFocus : Qt::ClickFocus);
        applyStyle(m_savedStyle);
        clear();
        for (const Entry &entry : m_savedItems) {
            addItem(entry.icon, entry.text, entry.key);
            setItemData(count() - 1, entry.stored, ItemStoredRole);
        }
        m_savedItems.clear();
        // The saved index may be -1, or one set through SetSelectedIndex while the box was
        // read-only.
        setCurrentIndex(m_savedIndex);
        // An editable box shows what it showed, also a text that is no entry.
        if (m_style == csDropDown)
            setEditText(shown);
    }
    updateGeometry();
    updateColors();
}

QStringList TTrvComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < ItemCount(); ++i)
        items << ItemText(i);
    return items;
}

void TTrvComboBox::SetItems(const QStringList &items)
{
    ClearItems();
    for (const QString &item : items)
        AddKeyed(item, 0);
}

int TTrvComboBox::ItemCount() const
{
    return m_readOnly ? int(m_savedItems.size()) : count();
}

QString TTrvComboBox::ItemText(int index) const
{
    if (index < 0 || index >= ItemCount())
        return QString();
    return m_readOnly ? m_savedItems[size_t(index)].text : itemText(index);
}

int32_t TTrvComboBox::ItemKey(int index) const
{
    if (index < 0 || index >= ItemCount())
        return 0;
    return m_readOnly ? m_savedItems[size_t(index)].key : itemData(index, ItemKeyRole).toInt();
}

void TTrvComboBox::ClearItems()
{
    if (m_readOnly) {
        m_savedItems.clear();
        SetSelectedIndex(-1);
    } else {
        clear();
    }
}

int TTrvComboBox::SelectedIndex() const
{
    return m_readOnly ? m_savedIndex : currentIndex();
}

void TTrvComboBox::SetSelectedIndex(int index)
{
    // An index outside the list becomes -1; for example, 7 in a list of 3 entries means no
    // selection.
    if (index < 0 || index >= ItemCount())
        index = -1;
    if (m_readOnly) {
        m_savedIndex = index;
        // While read-only only the edit text changes. The cursor goes to 0 so that the start of
        // the text is visible.
        setEditText(ItemText(index));
        lineEdit()->setCursorPosition(0);
        return;
    }
    setCurrentIndex(index);
    // An editable box's edit text is cleared explicitly, so no text stays visible without a
    // selection.
    if (index < 0 && isEditable())
        setEditText(QString());
}

int32_t TTrvComboBox::SelectedKey() const
{
    const int index = SelectedIndex();
    return index < 0 ? 0 : ItemKey(index);
}

void TTrvComboBox::SelectKey(int32_t key)
{
    // When the selected entry already has this key, nothing happens, so a duplicate key elsewhere
    // in the list does not move the selection.
    if (SelectedIndex() >= 0 && SelectedKey() == key)
        return;
    // The search runs from the end, so with duplicate keys the last match wins. For example, keys
    // 0, 3, 3 and key 3 select index 2.
    for (int i = ItemCount() - 1; i >= 0; --i) {
        if (ItemKey(i) == key) {
            SetSelectedIndex(i);
            return;
        }
    }
    SetSelectedIndex(-1);
}

void TTrvComboBox::SelectText(const QString &text)
{
    for (int i = ItemCount() - 1; i >= 0; --i) {
        if (ItemText(i) == text) {
            SetSelectedIndex(i);
            return;
        }
    }
    SetSelectedIndex(-1);
}

void TTrvComboBox::AddKeyed(const QString &text, int32_t key)
{
    BSAssert(key >= 0, QStringLiteral("Negative Keys nicht erlaubt!"));
    if (m_readOnly) {
        m_savedItems.push_back({text, key, QVariant(), QIcon()});
        return;
    }
    // A new list starts without a selection, as the box's users expect (QComboBox would select entry 0).
    const int selected = currentIndex();
    addItem(text, key);
    if (selected < 0)
        setCurrentIndex(-1);
}

void TTrvComboBox::FillKeyed(const IBSLookupItems &items)
{
    // The selection is carried across the refill by key. With no selection, SelectedKey gives 0,
    // so an entry with key 0 becomes selected after the refill.
    const int32_t selected = SelectedKey();
    ClearItems();
    for (int i = 0; i < items.Count(); ++i)
        AddKeyed(items.Text(i), items.Key(i));
    SelectKey(selected);
}

bool TTrvComboBox::SelectFirstIfNone()
{
    if (ItemCount() == 0)
        return false;
    if (SelectedIndex() < 0)
        SetSelectedIndex(0);
    return true;
}

void TTrvComboBox::LoadFromIni(TTrvIniFile &ini, const QString &section)
{
    // The stored index is used as it is; an index outside the list becomes no selection through
    // SetSelectedIndex.
    SetSelectedIndex(ini.ReadInteger(section, objectName(), SelectedIndex()));
}

void TTrvComboBox::SaveToIni(TTrvIniFile &ini, const QString &section)
{
    ini.WriteInteger(section, objectName(), SelectedIndex());
}

QStringList TTrvComboBox::GetTexts() const
{
    QStringList lines;
    // The first line is the hint, with "." standing for no hint so that the line is never empty.
    // One line per entry follows.
    lines << (toolTip().isEmpty() ? QStringLiteral(".") : toolTip());
    lines << Items();
    return lines;
}

void TTrvComboBox::SetTexts(const QStringList &lines, int first, int count)
{
    if (count <= 0)
        return;
    const QString hint = TranslationLine(lines, first);
    if (hint != QLatin1String("."))
        setToolTip(hint);
    // Trailing empty and "." lines are dropped. For example, first 10 and count 4 with the lines
    // hint, "A", "B", "" give last 12 and the items "A" and "B".
    int last = first + count - 1;
    while (last > first && (TranslationLine(lines, last).isEmpty() || TranslationLine(lines, last) == QLatin1String(".")))
        --last;
    // The selection is kept by index across the new texts; an index beyond the new list becomes
    // -1.
    const int selected = SelectedIndex();
    QStringList items;
    for (int i = first + 1; i <= last; ++i)
        items << TranslationLine(lines, i);
    SetItems(items);
    SetSelectedIndex(selected);
}

QSize TTrvComboBox::sizeHint() const
{
    return m_readOnly && m_savedSizeHint.isValid() ? m_savedSizeHint : QComboBox::sizeHint();
}

QSize TTrvComboBox::minimumSizeHint() const
{
    return m_readOnly && m_savedMinimumSizeHint.isValid() ? m_savedMinimumSizeHint : QComboBox::minimumSizeHint();
}

void TTrvComboBox::showPopup()
{
    // A read-only box never opens its list, which in that mode is empty anyway.
    if (m_readOnly)
        return;
    QComboBox::showPopup();
}

void TTrvComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    m_focused = true;
    updateColors();
}

void TTrvComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // Losing the focus to another window or to the box's own popup keeps the focused colours.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    m_focused = false;
    updateColors();
}

void TTrvComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    // A new palette (a dark one, or the desktop's colours changing) brings new system colours.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        updateColors();
}

void TTrvComboBox::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent widget instead of changing the shown entry.
    if (m_readOnly) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
