/*
 * Turns a layout string into a list of divisions that lie side by side from 0 and always add up to
 * 1000 thousandths. Parse cuts the list at 1000 or pads it to 1000, and Parse never leaves it
 * empty. Anchor and FindColumn then read the stored Start and Width values.
 */
#include "report/coldivlist.h"

#include "base/converterror.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr qint32 FullWidth = 1000;

// Keeps a 64-bit running sum or edge inside qint32 before it is stored in a division.
qint32 clampToInt32(std::int64_t value)
{
    return qint32(std::clamp<std::int64_t>(value, std::numeric_limits<qint32>::min(),
                                           std::numeric_limits<qint32>::max()));
}

} // namespace

TColDivList::TColDivList()
{
    // An empty layout has no fields, so only the filler from 0 to 1000 is added.
    Parse(QString());
}

TColAlign TColDivList::AlignOfLetter(QChar letter)
{
    if (letter == QLatin1Char('C'))
        return caCenter;
    if (letter == QLatin1Char('R') || letter == QLatin1Char('D'))
        return caRight;
    return caLeft;
}

qint32 TColDivList::FieldWidth(const QString &field)
{
    return BSStrToIntDef(field.mid(1), 0);
}

void TColDivList::Parse(const QString &layout)
{
    m_divs.clear();
    // 64 bits: many large or negative widths must not overflow the running sum.
    std::int64_t sum = 0;
    bool cut = false;
    const QStringList fields = layout.split(QLatin1Char(';'));
    for (const QString &field : fields) {
        if (field.isEmpty())
            continue;
        TColDiv div;
        div.Start = clampToInt32(sum);
        div.Width = FieldWidth(field);
        div.Align = AlignOfLetter(field.at(0));
        sum += div.Width;
        // The division that passes 1000 is shortened to end exactly at 1000. For example,
        // "L600;R500" gives R starting at 600 with width 500 - 100 = 400.
        if (sum > FullWidth) {
            div.Width = clampToInt32(std::int64_t(div.Width) - (sum - FullWidth));
            m_divs.push_back(div);
            cut = true;
            break;
        }
        m_divs.push_back(div);
    }
    // When the layout sums to exactly 1000 no filler is added. A cut list never gets one.
    if (!cut && sum < FullWidth) {
        TColDiv filler;
        filler.Start = clampToInt32(sum);
        filler.Width = clampToInt32(FullWidth - sum);
        m_divs.push_back(filler);
    }
}

QString TColDivList::AsText() const
{
    QString text;
    // The filler is written out too, as "L" with its width, so a padded layout reads back
    // unchanged.
    for (const TColDiv &div : m_divs) {
        switch (div.Align) {
        case caRight:
            text += QLatin1Char('R');
            break;
        case caCenter:
            text += QLatin1Char('C');
            break;
        case caLeft:
            text += QLatin1Char('L');
            break;
        }
        text += QString::number(div.Width) + QLatin1Char(';');
    }
    return text;
}

int TColDivList::FindColumn(qint32 x, bool *found) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_divs[size_t(i)].Start > x) {
            if (found)
                *found = true;
            return i;
        }
    }
    if (found)
        *found = false;
    return Count() - 1;
}

qint32 TColDivList::Anchor(int i) const
{
    const TColDiv &div = Div(i);
    switch (div.Align) {
    case caRight:
        return clampToInt32(std::int64_t(div.Start) + div.Width);
    case caCenter:
        // Width / 2 truncates, so a division of width 51 starting at 41 is centred on 66.
        return clampToInt32(std::int64_t(div.Start) + div.Width / 2);
    case caLeft:
        break;
    }
    return div.Start;
}
