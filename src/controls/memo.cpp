/*
 * Implements the multi-line edit. MemoLines and WithoutTrailingBlankLines turn text into lines,
 * and Lines, Text, SetLines and SetText all pass through them, so NoBlankLines is applied both
 * when text is read and when it is written. Key, mouse, focus and text-change events refresh the
 * caret label, and the label is cleared when the focus really leaves. Colours are recomputed from
 * the enabled, read-only and focused states whenever one of these changes. The memo does not
 * handle Escape itself but reposts it to its parent widget as a press and a release.
 */
#include "controls/memo.h"

#include "base/assertion.h"
#include "settings/trvinifile.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBlock>

#include <typeinfo>

QStringList MemoLines(const QString &text)
{
    QString normalised = text;
    // CR LF must be replaced before a lone CR; otherwise each CR LF would become two breaks and
    // add an empty line.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(u'\r', u'\n');
    // An empty text gives no lines at all, where split would return one empty string.
    if (normalised.isEmpty())
        return {};
    // Only one final break is dropped: "a\n" gives ["a"], "a\n\n" gives ["a", ""] and "\n" gives
    // [""].
    if (normalised.endsWith(u'\n'))
        normalised.chop(1);
    return normalised.split(u'\n');
}

// Trims from the end of its own copy only: ["a", "", "b", "", ""] gives ["a", "", "b"], and a list
// of only empty lines becomes empty.
QStringList WithoutTrailingBlankLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TTrvMemo::TTrvMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Tab goes on to the next control, as in every other field; a memo holds no tab characters.
    setTabChangesFocus(true);
    // Only the focused memo writes to the label, so text set by the program on an unfocused memo
    // leaves the label alone.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (hasFocus())
            updateCaretLabel();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (hasFocus())
            updateCaretLabel();
    });
    updateColors();
}

TTrvMemo::~TTrvMemo() = default;

void TTrvMemo::SetColors(const TColors &colors)
{
    m_colors = colors;
    updateColors();
}

void TTrvMemo::SetCaretPosControl(QLabel *label)
{
    m_caretLabel = label;
    if (m_caretLabel)
        m_caretLabel->clear();
}

void TTrvMemo::SetNoBlankLines(bool noBlankLines)
{
    m_noBlankLines = noBlankLines;
}

void TTrvMemo::SetReadOnly(bool readOnly)
{
    QPlainTextEdit::setReadOnly(readOnly);
    updateColors();
}

QStringList TTrvMemo::allLines() const
{
    return MemoLines(toPlainText());
}

QStringList TTrvMemo::Lines() const
{
    return m_noBlankLines ? WithoutTrailingBlankLines(allLines()) : allLines();
}

void TTrvMemo::SetLines(const QStringList &lines)
{
    // With NoBlankLines, ["a", "", ""] is stored as "a"; lines are always joined with LF.
    QPlainTextEdit::setPlainText((m_noBlankLines ? WithoutTrailingBlankLines(lines) : lines).join(u'\n'));
}

QString TTrvMemo::Text() const
{
    // Without NoBlankLines the editor's text is returned unchanged, including a final line break.
    if (!m_noBlankLines)
        return toPlainText();
    // With NoBlankLines the text is rebuilt from the trimmed lines, which drops the final break
    // and any trailing empty lines.
    return Lines().join(u'\n');
}

void TTrvMemo::SetText(const QString &text)
{
    // Splitting through MemoLines first lets SetLines drop the trailing empty lines.
    if (m_noBlankLines)
        SetLines(MemoLines(text));
    else
        QPlainTextEdit::setPlainText(text);
}

namespace {

void checkIniClass(const TTrvIniFile &ini)
{
    // The check compares exact types, not inheritance.
    const std::type_info &type = typeid(ini);
    BSAssert(type == typeid(TTrvIniFile) || type == typeid(TTrvMemIniFile), QStringLiteral("Invalid INI file class!"));
}

} // namespace

void TTrvMemo::LoadFromIni(TTrvIniFile &ini, const QString &section)
{
    checkIniClass(ini);
    // The current text is the default, so a missing key leaves the memo as it is; the value goes
    // through SetText, which applies NoBlankLines.
    SetText(ini.ReadMultiLine(section, objectName(), Text()));
}

void TTrvMemo::SaveToIni(TTrvIniFile &ini, const QString &section)
{
    checkIniClass(ini);
    ini.WriteMultiLine(section, objectName(), Text());
}

QString TTrvMemo::CaretPosText() const
{
    const QTextCursor cursor = textCursor();
    // Line and column are 1-based, taken from the block number and the position in the block.
    const int line = cursor.blockNumber() + 1;
    const int column = cursor.positionInBlock() + 1;
    const int count = m_noBlankLines ? int(Lines().size()) : qMax(int(allLines().size()), line);
    return QStringLiteral("%1/%2 - %3").arg(line).arg(column).arg(count);
}

void TTrvMemo::updateCaretLabel()
{
    if (m_caretLabel)
        m_caretLabel->setText(CaretPosText());
}

void TTrvMemo::updateColors()
{
    m_colors.applyTo(this, isEnabled(), isReadOnly(), m_focused);
}

void TTrvMemo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Not for the memo: the dialog's cancel handling gets it.
        if (QWidget *target = parentWidget()) {
            // Posted rather than sent, so the parent handles the key after this handler returns;
            // press and release together give it a whole key stroke. With no parent, Escape is
            // simply swallowed.
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        }
        // Accepting stops the original event from also travelling up to the parent.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    // The key may have moved the caret or changed the line count.
    updateCaretLabel();
}

void TTrvMemo::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The release that matches a reposted press is swallowed as well.
        event->accept();
        return;
    }
    QPlainTextEdit::keyReleaseEvent(event);
    updateCaretLabel();
}

void TTrvMemo::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    updateCaretLabel();
}

void TTrvMemo::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    updateCaretLabel();
}

void TTrvMemo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    m_focused = true;
    updateColors();
    updateCaretLabel();
}

void TTrvMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Losing focus to another active window or to a popup keeps the focused colours and the label
    // as they are.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    m_focused = false;
    updateColors();
    if (m_caretLabel)
        m_caretLabel->clear();
}

void TTrvMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // A new palette (a dark one, or the desktop's colours changing) brings new system colours.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange
        || event->type() == QEvent::PaletteChange)
        updateColors();
}
