#include "cli/clitables.h"

#include "cli/clioptions.h"
#include "points/controller.h"

namespace {

const char *const kTablesHelp = "Usage: mirevo tables\n"
                                "Lists the point tables, one per line: the ID, a tab and the name, sorted by name.\n";

} // namespace

int RunTablesCommand(const QStringList &args, TCliStreams &io)
{
    if (const auto answer = CliAnswerBeforeRun(ReadCliOptions(args, {}), kTablesHelp, 0, io.out, io.err))
        return *answer;
    const BSRef<IBSLookupItems> list = Controller().GetPointTableList();
    QString text;
    for (int i = 0; i < list->Count(); ++i)
        text += QStringLiteral("%1\t%2\n").arg(list->Key(i)).arg(list->Text(i));
    WriteCliText(io.out, text);
    return CliOk;
}
