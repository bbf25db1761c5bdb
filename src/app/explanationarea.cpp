#include "app/explanationarea.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A screen reader sees the area as a named panel around the explanation's text; Qt would present a frame
// as a window of its own.
QAccessibleInterface *explanationInterface(const QString &, QObject *object)
{
    auto *area = qobject_cast<TExplanationArea *>(object);
    return area ? new QAccessibleWidget(area, QAccessible::Grouping) : nullptr;
}

} // namespace

TExplanationArea::TExplanationArea(QWidget *parent) : QFrame(parent), m_text(new QLabel)
{
    static const bool installed = [] {
        QAccessible::installFactory(explanationInterface);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("PnlExplanation"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // A long explanation (many pools, a relay, a band) scrolls instead of being cut off.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_text);
    // Like the history, no tab stop: Tab goes round the panel's controls only.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(scroll);

    m_text->setObjectName(QStringLiteral("LblExplanation"));
    m_text->setContentsMargins(4, 2, 4, 2);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextFormat(Qt::PlainText);
    // Coaches copy the numbers into their notes.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Nothing to select before the first calculation: the empty text takes no focus (and a screen reader
    // meets no empty control).
    m_text->setFocusPolicy(Qt::NoFocus);
    // The history's small font, so that a long explanation still fits.
    QFont small = m_text->font();
    small.setPixelSize(11);
    m_text->setFont(small);
}

void TExplanationArea::SetLines(const QStringList &lines)
{
    m_lines = lines;
    m_text->setText(Text());
    m_text->setFocusPolicy(lines.isEmpty() ? Qt::NoFocus : Qt::ClickFocus);
}

QString TExplanationArea::Text() const
{
    return m_lines.join(QLatin1Char('\n'));
}
