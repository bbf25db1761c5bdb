#pragma once

#include "tablefiles/tableproblem.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// The records of a CSV text as spreadsheets write it: fields separated by one separator character,
// records ending at CR LF, LF or CR, fields optionally in double quotes (then holding separators, line
// ends and doubled quotes).

struct TCsvRecord {
    int line = 0; // the line the record starts on, counted from 1
    QStringList fields;

    // True when every field is empty or blank: a line a spreadsheet writes for an empty row.
    bool IsBlank() const;
};

struct TCsvRecords {
    QChar separator;
    std::vector<TCsvRecord> records;
    TTableProblems problems; // a quoted field that is not closed
};

// The text of CSV bytes: UTF-8 with or without a byte order mark, UTF-16 with one (as spreadsheets write
// "Unicode text"), otherwise Windows-1252 when the bytes are not valid UTF-8.
QString DecodeCsvBytes(const QByteArray &bytes);

// The separator of a CSV text: whichever of tab, ";" and "," occurs most often outside quotes in its
// first line that is not empty; "," when none does.
QChar CsvSeparator(QStringView text);

// Splits the text into records with the separator its first line shows.
TCsvRecords SplitCsv(QStringView text);
