/*
 * Tells where each registered point table comes from and how many base times it holds.
 * TableDataStates walks the controller's table list and builds one state per class it finds,
 * through TableDataState. TableDataState places a text-file table by comparing the file's folder
 * with the shipped and user folders, then creates the table once to count its sections and times.
 * TableOriginDescription and TableDataStateLine turn a state into text for a list.
 */
#include "tablefiles/tabledatastate.h"

#include "points/controller.h"
#include "points/tablefolders.h"
#include "tablefiles/tableimport.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// True when the file lies directly in the folder.
bool isIn(const QString &path, const QString &folder)
{
    // An empty folder never matches, so with no program folder no table is a shipped file.
    if (folder.isEmpty())
        return false;
    const QFileInfo file(path);
    const QFileInfo dir(folder);
    const QString fileFolder = file.absolutePath();
    // Only the folder the file lies in directly counts; a file in a subfolder does not.
    if (QDir::cleanPath(fileFolder) == QDir::cleanPath(dir.absoluteFilePath()))
        return true;
    // The same folder reached through another path (a link).
    const QString canonicalFolder = dir.canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist, so a missing folder never
    // matches through this path.
    return !canonicalFolder.isEmpty() && QFileInfo(fileFolder).canonicalFilePath() == canonicalFolder;
}

} // namespace

QString TableOriginText(TTableOrigin origin)
{
    switch (origin) {
    case TTableOrigin::BuiltIn:
        return QStringLiteral("built-in");
    case TTableOrigin::ShippedFile:
        return QStringLiteral("shipped file");
    case TTableOrigin::UserFile:
        return QStringLiteral("user file");
    case TTableOrigin::OtherFile:
        break;
    }
    // Reached for OtherFile and for any value outside the enum.
    return QStringLiteral("file");
}

QString TableOriginDescription(const TTableDataState &state)
{
    QString origin = TableOriginText(state.origin);
    if (!state.path.isEmpty())
        origin += QLatin1Char(' ') + state.path;
    // The prefix keeps the file's own origin after it, so the text still says which file fills the
    // table.
    if (state.fillsBuiltIn)
        origin = TableOriginText(TTableOrigin::BuiltIn) + QStringLiteral(", base times from ") + origin;
    return origin;
}

QString TableDataStateLine(const TTableDataState &state)
{
    // One line of four fields whatever characters a name or a file name holds.
    const auto field = [](QString text) {
        // Control characters, tabs and line breaks among them, become '?', so they cannot split a
        // field or the line.
        for (QChar &c : text)
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char('?');
        return text;
    };
    const QString origin = TableOriginDescription(state);
    const QString count = state.baseTimes == 1 ? QStringLiteral("1 base time") : QStringLiteral("%1 base times").arg(state.baseTimes);
    return QStringList{QString::number(state.id), field(state.name), field(origin), count}.join(QLatin1Char('\t'));
}

TTableLocations DefaultTableLocations(const QString &programFolder)
{
    TTableLocations locations;
    // Left empty without a program folder, and isIn then never matches it.
    if (!programFolder.isEmpty())
        locations.shippedFolder = programFolder + QStringLiteral("/tables");
    locations.userFolder = UserTableFolder();
    return locations;
}

TTableDataState TableDataState(const TBSSwPointTableClass &cls, const TTableLocations &locations)
{
    TTableDataState state;
    state.id = cls.ID();
    state.name = (cls.Name() + QLatin1Char(' ') + cls.Version()).trimmed();
    // Only text-file tables have a path; every other class stays BuiltIn with an empty path.
    if (const auto *file = dynamic_cast<const TBSSwTextPointTableClass *>(&cls)) {
        state.path = file->ResourceName();
        state.fillsBuiltIn = file->Fills() != nullptr;
        // The shipped folder is tested first, so a file in a folder that is both counts as
        // shipped.
        state.origin = isIn(state.path, locations.shippedFolder) ? TTableOrigin::ShippedFile
                       : isIn(state.path, locations.userFolder)  ? TTableOrigin::UserFile
                                                                 : TTableOrigin::OtherFile;
    }
    // The table is created here only to be counted. Tables that are not base-time tables keep zero
    // sections and zero times.
    const BSRef<IBSSwPoints> table = cls.Create();
    if (const auto *baseTimes = dynamic_cast<const TBSSwBaseTimesPointTable *>(table.get())) {
        // Element 0 is the merged section, which repeats the others.
        state.sections = int(std::max<size_t>(baseTimes->Sections().size(), 1) - 1);
        state.baseTimes = baseTimes->BaseTimeCount(TBaseTimeTable::FirstColumn);
        state.secondTimes = baseTimes->BaseTimeCount(TBaseTimeTable::SecondColumn);
    }
    return state;
}

std::vector<TTableDataState> TableDataStates(const TBSSwPointTableController &controller,
                                             const TTableLocations &locations)
{
    std::vector<TTableDataState> states;
    const BSRef<IBSLookupItems> list = controller.GetPointTableList();
    for (int i = 0; i < list->Count(); ++i)
        if (const TBSSwPointTableClassRef cls = controller.FindClass(list->Key(i)))
            states.push_back(TableDataState(*cls, locations));
    return states;
}
