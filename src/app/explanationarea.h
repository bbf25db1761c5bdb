#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;

// The area under the calculator panel that explains the latest calculation in plain words: the section,
// base time and formula behind the number, or why there is none, and the equivalent times in the
// table's other pools. Empty until the first calculation.
class TExplanationArea : public QFrame
{
    Q_OBJECT

public:
    // Designed as wide as the calculator panel; the height holds about eight lines of its small font.
    static constexpr int DesignedHeight = 118;

    explicit TExplanationArea(QWidget *parent = nullptr);

    // One paragraph per line.
    void SetLines(const QStringList &lines);
    QStringList Lines() const { return m_lines; }
    // The text as shown, paragraphs separated by line breaks.
    QString Text() const;

private:
    QLabel *m_text;
    QStringList m_lines;
};
