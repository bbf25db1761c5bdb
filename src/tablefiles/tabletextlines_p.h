#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The lines of a table text as the table reader sees them (see points/tabletext.h), each with its line
// number counted from 1: sections, their entries, and the lines the reader passes over.

struct TScannedEntry {
    int line = 0;
    QString key;   // trimmed
    QString value; // trimmed
};

struct TScannedSection {
    int line = 0;
    QString name;
    std::vector<TScannedEntry> entries;
    std::vector<int> unreadLines; // lines that are neither entries nor comments
};

struct TScannedTableText {
    std::vector<int> linesBeforeSections; // lines with text before the first section
    std::vector<TScannedSection> sections;
};

TScannedTableText ScanTableText(QStringView text);
