/*
 * Walks a table text line by line with BSReadIniLine and sorts each line into sections, the
 * sections' entries and the lines the reader passes over, keeping every line's number.
 */
#include "tablefiles/tabletextlines_p.h"

#include "base/inilines.h"

TScannedTableText ScanTableText(QStringView text)
{
    TScannedTableText scanned;
    int lineNumber = 0;
    for (qsizetype position = 0; position < text.size();) {
        const TBSIniLine line = BSReadIniLine(text, &position);
        // The counter rises for every line read, comment lines too, so each stored number matches
        // the line in the file.
        ++lineNumber;
        switch (line.kind) {
        case TBSIniLine::Kind::Comment:
            break;
        case TBSIniLine::Kind::Section:
            scanned.sections.push_back({lineNumber, line.name.toString(), {}, {}});
            break;
        case TBSIniLine::Kind::Entry:
        case TBSIniLine::Kind::Unread:
            // Before the first section, entries and unread lines both land in linesBeforeSections.
            // Comment lines are counted but never kept.
            if (scanned.sections.empty())
                scanned.linesBeforeSections.push_back(lineNumber);
            else if (line.kind == TBSIniLine::Kind::Unread)
                scanned.sections.back().unreadLines.push_back(lineNumber);
            else
                scanned.sections.back().entries.push_back({lineNumber, line.key.toString(), line.value.toString()});
            break;
        }
    }
    return scanned;
}
