/*
 * Builds the tables window's texts from the numbered texts of catalogue section S and fills their
 * placeholders with BSFormatText. Texts made of several items are split by item(), which the
 * counted texts and the origin label share. Table-file problems take their messages from the keyed
 * TableFiles section instead, falling back to the English message of each problem.
 */
#include "calculator/tabletexts.h"

#include "i18n/bsformat.h"
#include "i18n/bslanguage.h"
#include "i18n/language.h"

namespace {

QString item(const TLanguage &catalogue, TTablesText text, int item)
{
    // The item index picks one part of a text whose parts the catalogue separates; Origins item 1
    // is the first word, "built-in".
    return catalogue.GetText(QStringLiteral("S"), int(text), item);
}

// Item 1 for none, 2 for one, 3 for more, with the count filled in.
QString counted(const TLanguage &catalogue, TTablesText text, int count)
{
    // Count 0 picks item 1 ("no base times"), 1 picks item 2, and 134 picks item 3, filled to "134
    // base times".
    return BSFormatText(item(catalogue, text, count == 0 ? 1 : count == 1 ? 2 : 3), {count});
}

// The named message in the language loaded, filled with the values; in English when it has no translation.
QString tableMessage(TTableMessage message, const QVariantList &args)
{
    const QString key = QStringLiteral("#TableFiles.") + TableMessageName(message);
    const QString format = BSText(key);
    // A result equal to the key is taken as no translation loaded, so the English text is
    // formatted instead.
    return BSFormatText(format == key ? TableMessageEnglish(message) : format, args);
}

QString tableName(const QString &name, const QString &version)
{
    // Trimming drops the joining space when the version is empty.
    return (name + QLatin1Char(' ') + version).trimmed();
}

} // namespace

QString TablesText(const TLanguage &catalogue, TTablesText text, const QVariantList &args)
{
    const QString format = catalogue.GetText(QStringLiteral("S"), int(text));
    // Without arguments the format comes back unformatted, with its placeholders as they are.
    return args.isEmpty() ? format : BSFormatText(format, args);
}

QString NoBaseTimesNotice(const IBSSwPoints &table, const TLanguage &catalogue)
{
    // Only a base-times table without any base time gets the notice; a table of another kind, or
    // one with base times, gives an empty string.
    if (!dynamic_cast<const TBSSwBaseTimesPointTable *>(&table) || HasBaseTimes(table))
        return {};
    QString name = table.ShortName();
    if (name.isEmpty())
        name = tableName(table.Name(), table.Version());
    return TablesText(catalogue, TTablesText::NoBaseTimes, {name});
}

QString TableOriginLabel(const TTableDataState &state, const TLanguage &catalogue)
{
    // The origin's value plus 1 picks its word, so the first origin value picks item 1.
    QString text = item(catalogue, TTablesText::Origins, int(state.origin) + 1);
    if (!state.path.isEmpty())
        text += QLatin1Char(' ') + state.path;
    // The filled form wraps the whole label built so far, path included.
    if (state.fillsBuiltIn)
        text = TablesText(catalogue, TTablesText::FilledOrigin, {text});
    return text;
}

QString BaseTimeCountText(int count, const TLanguage &catalogue)
{
    return counted(catalogue, TTablesText::BaseTimeCounts, count);
}

QString SectionCountText(int count, const TLanguage &catalogue)
{
    return counted(catalogue, TTablesText::SectionCounts, count);
}

QString ImportTargetText(const TImportTarget &target, const TLanguage &catalogue)
{
    if (!target.Usable())
        return {};
    // A target that fills a built-in table is answered before its kind is looked at.
    if (target.fillsBuiltIn)
        return TablesText(catalogue, TTablesText::FillsBuiltIn,
                          {tableName(target.header.name, target.header.version), target.outputPath});
    if (target.kind == TImportKind::ReplacesFile)
        return TablesText(catalogue, TTablesText::ReplacesFile, {target.outputPath});
    return TablesText(catalogue, TTablesText::NewTable, {target.header.id, target.outputPath});
}

QString ImportStateText(const TTableImport &import, const TLanguage &catalogue)
{
    if (!import.Usable()) {
        const auto count = int(import.problems.size());
        // Problems has two items: item 1 for exactly one problem, item 2 for any other count, zero
        // included.
        return BSFormatText(item(catalogue, TTablesText::Problems, count == 1 ? 1 : 2), {count});
    }
    return TablesText(catalogue, TTablesText::Ready,
                      {BaseTimeCountText(BaseTimeCount(import.list), catalogue),
                       SectionCountText(int(import.list.size()), catalogue)});
}

QString RemoveTableQuestion(const TTableDataState &state, const TLanguage &catalogue)
{
    return TablesText(catalogue, state.fillsBuiltIn ? TTablesText::RemoveBaseTimes : TTablesText::RemoveTable,
                      {state.name, state.path});
}

QString TableProblemText(const TTableProblem &problem)
{
    const QString message = problem.named ? tableMessage(*problem.named, problem.args) : problem.message;
    return problem.line > 0 ? tableMessage(TTableMessage::OnLine, {problem.line, message}) : message;
}

QStringList TableProblemTexts(const TTableProblems &problems)
{
    QStringList texts;
    // ProblemsByLine sets the order, and the texts keep it.
    for (const TTableProblem &problem : ProblemsByLine(problems))
        texts << TableProblemText(problem);
    return texts;
}
