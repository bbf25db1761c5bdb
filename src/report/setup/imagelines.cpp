/*
 * Parses and formats the ';'-separated page image lines for the setup dialog. FromLine fills in
 * defaults for editing and ToLine joins the fields back. ImageLineHasFile decides which lines are
 * kept, and ImageLineTexts gives a list row's display texts. Every field is trimmed, a missing
 * field reads as empty, and everything after the fourth ';' is the file name.
 */
#include "report/setup/imagelines.h"

namespace {

QString field(const QStringList &fields, int index)
{
    // A short line yields empty fields instead of failing.
    return index < fields.size() ? fields.at(index).trimmed() : QString();
}

} // namespace

TImageLineFields TImageLineFields::FromLine(const QString &line)
{
    const QStringList fields = line.split(u';');
    TImageLineFields result;
    result.X = field(fields, 0);
    if (result.X.isEmpty())
        result.X = QStringLiteral("5");
    result.Y = field(fields, 1);
    if (result.Y.isEmpty())
        result.Y = QStringLiteral("5");
    result.Scale = field(fields, 2);
    bool scaleIsNumber = false;
    // A scale of "0" becomes 100, while a text that is not a number, such as "abc", is kept as it
    // is.
    if (result.Scale.isEmpty() || (result.Scale.toInt(&scaleIsNumber) == 0 && scaleIsNumber))
        result.Scale = QStringLiteral("100");
    bool alignmentIsNumber = false;
    result.Alignment = field(fields, 3).toInt(&alignmentIsNumber);
    if (!alignmentIsNumber)
        result.Alignment = 0;
    // A file name may itself hold ";": everything after the fourth separator.
    result.FileName = fields.size() > 4 ? fields.mid(4).join(u';').trimmed() : QString();
    return result;
}

QString TImageLineFields::ToLine() const
{
    // The file name is the last field, so a ';' inside it survives FromLine: "5;5;100;0;a;b.png"
    // gives back "a;b.png".
    return QStringList{X, Y, Scale, QString::number(Alignment), FileName}.join(u';');
}

bool ImageLineHasFile(const QString &line)
{
    const QStringList fields = line.split(u';');
    return fields.size() > 4 && !fields.mid(4).join(u';').trimmed().isEmpty();
}

QStringList ImageLinesWithFiles(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (ImageLineHasFile(line))
            kept.append(line);
    }
    return kept;
}

QString FileNameWithoutFolder(const QString &path)
{
    // With neither separator, lastIndexOf gives -1 and the whole path is kept. "C:\pics/a.png"
    // gives "a.png".
    const qsizetype cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

TImageLineTexts ImageLineTexts(const QString &line, const QStringList &alignmentNames)
{
    const QStringList fields = line.split(u';');
    TImageLineTexts texts;
    // The fields are shown as stored, without the editing defaults: "20;30;50;0;x" shows "20,30
    // mm".
    texts.Position = field(fields, 0) + u',' + field(fields, 1) + QStringLiteral(" mm");
    texts.Scale = field(fields, 2) + u'%';
    bool isNumber = false;
    const int alignment = field(fields, 3).toInt(&isNumber);
    // An index with no name, such as 5 or -1, gives an empty name, because QStringList::value
    // answers empty text.
    texts.Alignment = isNumber ? alignmentNames.value(alignment) : QString();
    texts.File = FileNameWithoutFolder(fields.size() > 4 ? fields.mid(4).join(u';').trimmed() : QString());
    return texts;
}
