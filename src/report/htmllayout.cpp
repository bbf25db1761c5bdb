#include "report/htmllayout.h"

#include "report/coldivlist.h"
#include "report/muldiv.h"

#include <QStringList>

#include <cstdint>

QString CompleteHtmlLayout(const QString &layout)
{
    std::int64_t sum = 0;
    const QStringList fields = layout.split(QLatin1Char(';'));
    for (const QString &field : fields) {
        if (!field.isEmpty())
            sum += TColDivList::FieldWidth(field);
    }
    if (sum >= 1000)
        return layout;
    // An empty layout or one ending in ";" needs no extra separator: the filler must not follow an
    // empty field, which would count as a column of its own.
    const bool needsSeparator = !layout.isEmpty() && !layout.endsWith(QLatin1Char(';'));
    return layout + (needsSeparator ? QStringLiteral(";L") : QStringLiteral("L")) + QString::number(1000 - sum);
}

QString HtmlAlignAttribute(QChar letter)
{
    switch (TColDivList::AlignOfLetter(letter)) {
    case caCenter:
        return QStringLiteral(" align=center");
    case caRight:
        return QStringLiteral(" align=right");
    case caLeft:
        break;
    }
    return QString();
}

QString HtmlWidth(qint32 thousandths, qint32 tableWidth)
{
    if (tableWidth > 0)
        return QString::number(MulDiv(thousandths, tableWidth, 1000));
    return QString::number(thousandths / 10) + QLatin1Char('%');
}
