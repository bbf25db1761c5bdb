#pragma once

#include <QIcon>

// The 16 x 16 glyphs of a file edit's browse button.
enum class TFileGlyph { FolderWithPage, FolderWithPages, ClosedFolder };

QIcon FileGlyph(TFileGlyph glyph);
