/*
 * Reads, checks and writes the header of a table file, and writes a whole table text.
 * ReadTableHeader takes the header entries through TBSIniText and the ID through ReadTableID.
 * CheckTableHeader reports what TableTextOf could not write as a single entry line, such as a name
 * with a line break. TableTextOf writes the header, the comments as "; " lines and one section per
 * base-time group.
 */
#include "tablefiles/tabletextwriter.h"

#include "base/initext.h"
#include "points/tablefolders.h"
#include "points/tabletext.h"

#include <QRegularExpression>

#include <limits>

namespace {

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QString timeText(TBSSwTime time)
{
    return BSSwTimeToStr(time, false);
}

} // namespace

std::optional<TBSSwFormula> ReadFormulaKeyword(const QString &keyword)
{
    // Each formula from bsfCubed through bsfCubedTrunc is tried in turn against the trimmed
    // keyword, ignoring case; the first match is returned.
    for (int f = bsfCubed; f <= bsfCubedTrunc; ++f)
        if (keyword.trimmed().compare(BSSwFormulaKeyword(TBSSwFormula(f)), Qt::CaseInsensitive) == 0)
            return TBSSwFormula(f);
    return std::nullopt;
}

TTableHeader ReadTableHeader(const QString &text)
{
    const TBSIniText ini = TBSIniText::parse(text);
    const QString section = QStringLiteral("Header");
    TTableHeader header;
    header.id = ReadTableID(text);
    header.name = ini.value(section, QStringLiteral("Name"));
    header.version = ini.value(section, QStringLiteral("Version"));
    header.shortName = ini.value(section, QStringLiteral("ShortNameVersion"));
    // A header without a Formula entry reads as "CUBED".
    header.formula = BSSwFormulaFromKeyword(ini.value(section, QStringLiteral("Formula"), QStringLiteral("CUBED")));
    // A missing UseMenForMixed entry reads as false.
    header.useMenForMixed = ReadTableBoolean(ini.value(section, QStringLiteral("UseMenForMixed")), false);
    return header;
}

TTableProblems CheckTableHeader(const TTableHeader &header)
{
    TTableProblems problems;
    // Only the lower bound needs a check, since an int32_t cannot exceed the maximum; the maximum
    // only fills the message's second %d.
    if (header.id < 1)
        problems.append(TableProblem(0, TTableMessage::BadId, {header.id, std::numeric_limits<int32_t>::max()}));
    // The array holds references to the header's own strings. Each text holding CR or LF gives one
    // line-0 problem, because TableTextOf writes it after "Name=" and similar keys on a single
    // line.
    const struct {
        TTableMessage lineBreak;
        const QString &text;
    } texts[] = {{TTableMessage::NameLineBreak, header.name},
                 {TTableMessage::VersionLineBreak, header.version},
                 {TTableMessage::ShortNameLineBreak, header.shortName}};
    for (const auto &text : texts)
        if (hasLineBreak(text.text))
            problems.append(TableProblem(0, text.lineBreak));
    return problems;
}

QString TableTextOf(const TTableHeader &header, const TBaseTimeList &list, const QStringList &comments)
{
    // For an empty short name with name "FINA" and version "2004" this gives "FINA 2004"; with an
    // empty version the outer trim drops the space and leaves "FINA".
    QString shortName = header.shortName.trimmed();
    if (shortName.isEmpty())
        shortName = (header.name.trimmed() + QLatin1Char(' ') + header.version.trimmed()).trimmed();
    QString text = QStringLiteral("[Header]\n");
    text += QStringLiteral("Name=") + header.name.trimmed() + QLatin1Char('\n');
    text += QStringLiteral("Version=") + header.version.trimmed() + QLatin1Char('\n');
    text += QStringLiteral("ShortNameVersion=") + shortName + QLatin1Char('\n');
    text += QStringLiteral("Formula=") + BSSwFormulaKeyword(header.formula) + QLatin1Char('\n');
    text += QStringLiteral("ID=%1\n").arg(header.id);
    if (header.useMenForMixed)
        text += QStringLiteral("UseMenForMixed=True\n");
    // Each comment is split at CRLF, CR or LF, so every piece becomes its own "; " line, and an
    // empty piece becomes a bare "; " line.
    for (const QString &comment : comments)
        for (const QString &line : comment.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
            text += QStringLiteral("; ") + line + QLatin1Char('\n');
    for (const TBaseTimeGroup &group : list) {
        text += QStringLiteral("\n[") + group.SectionName() + QStringLiteral("]\n");
        for (const TBaseTimeEntry &entry : group.entries) {
            // The key and its "=" are padded to 10 characters, and the first time is right-aligned
            // in 10. leftJustified does not cut, so a key longer than 9 characters pushes the time
            // to the right.
            text += (entry.key + QLatin1Char('=')).leftJustified(10) + timeText(entry.first).rightJustified(10);
            // A second time is written only when it is above zero. Its width of 11 leaves at least
            // one space after the first time's column.
            if (entry.second > 0)
                text += timeText(entry.second).rightJustified(11);
            text += QLatin1Char('\n');
        }
    }
    return text;
}
