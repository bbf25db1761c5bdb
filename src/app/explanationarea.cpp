#include "app/explanationarea.h"

#include <QLabel>
#include <QVBoxLayout>

TExplanationArea::TExplanationArea(QWidget *parent) : QFrame(parent), m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("PnlExplanation"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 3, 5, 3);
    layout->addWidget(m_text);
    m_text->setObjectName(QStringLiteral("LblExplanation"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextFormat(Qt::PlainText);
    // Coaches copy the numbers into their notes.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The history's small font, so that a long explanation still fits.
    QFont small = m_text->font();
    small.setPixelSize(11);
    m_text->setFont(small);
}

void TExplanationArea::SetLines(const QStringList &lines)
{
    m_lines = lines;
    m_text->setText(Text());
}

QString TExplanationArea::Text() const
{
    return m_lines.join(QLatin1Char('\n'));
}
