#pragma once

#include <QString>
#include <QStringList>

// The fields of a page image line "x;y;scale;alignment;file" as the setup dialog edits them: x and y in
// millimetres, the scale in percent, the alignment index (0 left, 1 right, 2 centred) and the file.
struct TImageLineFields {
    QString X;
    QString Y;
    QString Scale;
    int Alignment = 0;
    QString FileName;

    // The fields of a line for editing: x and y 5 when empty, the scale 100 when empty or 0, the
    // alignment 0 when not a number.
    static TImageLineFields FromLine(const QString &line);
    // The line of the fields, joined by ";".
    QString ToLine() const;
};

// Whether the line names a picture file (its fifth field is not empty).
bool ImageLineHasFile(const QString &line);
// The lines that name a picture file.
QStringList ImageLinesWithFiles(const QStringList &lines);
// The file name without its folder ("/" or "\" separated).
QString FileNameWithoutFolder(const QString &path);

// What a row of the image list shows: "20,30 mm", "50%", the alignment's name and the bare file name.
struct TImageLineTexts {
    QString Position;
    QString Scale;
    QString Alignment;
    QString File;
};
// alignmentNames are the names of alignment 0, 1 and 2.
TImageLineTexts ImageLineTexts(const QString &line, const QStringList &alignmentNames);
