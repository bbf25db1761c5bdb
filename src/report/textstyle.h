#pragma once

#include <QtGlobal>

// The style byte of a printed text, a set of the bits below.
using TTextStyle = quint8;

enum TTextStyleBit : TTextStyle {
    // Alignment at the text's x position; without tsRight and tsCenter a text starts at x.
    tsLeft = 1,
    tsRight = 2,
    tsCenter = 4,
    tsBold = 8,
    tsItalic = 16,
    tsUnderline = 32,
    // Turned by 90 degrees counter-clockwise; drawn on canvases only.
    tsVertical = 64,
};
