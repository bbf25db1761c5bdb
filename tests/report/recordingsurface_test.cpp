/*
 * Checks TRecordingSurface, the drawing surface the report tests print on. It records every call
 * together with the font state at that moment and writes a readable log. Text is measured by a
 * fixed rule unless a measure function has been set.
 */
#include "report/recordingsurface.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingSurface, LogsTextsWithTheirFontAndLinesFromThePenPosition)
{
    TRecordingSurface surface(300, 300, QPoint(12, 15));
    EXPECT_EQ(surface.DotsPerInchX(), 300);
    EXPECT_EQ(surface.PhysicalOffsetY(), 15);
    surface.SetFontName(QStringLiteral("Arial"));
    surface.SetFontSize(9);
    surface.SetFontPitch(TFontPitch::Variable);
    surface.SetFontStyle(true, false);
    surface.TextOut(100, 200, QStringLiteral("Zürich"));
    surface.SetFontStyle(false, false);
    surface.SetFontEscapement(900);
    surface.TextOut(50, 60, QStringLiteral("up"));
    surface.SetPenWidth(3);
    surface.MoveTo(10, 20);
    // LineTo draws from the pen position and moves it there, so the second line starts at 110,20.
    // Rectangle does not move the pen, which stays at 110,90.
    surface.LineTo(110, 20);
    surface.LineTo(110, 90);
    surface.Rectangle(0, 0, 40, 30);
    // The log gives the far corner as x + width and y + height: 5 + 20 = 25 and 6 + 10 = 16.
    surface.StretchDraw(QRect(5, 6, 20, 10), QImage(4, 2, QImage::Format_RGB32));

    EXPECT_EQ(surface.Log(), QStringLiteral("TextOut 100,200 'Zürich' Arial 9pt variable bold\n"
                                            "TextOut 50,60 'up' Arial 9pt variable turned 900\n"
                                            "Line 10,20 - 110,20 pen 3\n"
                                            "Line 110,20 - 110,90 pen 3\n"
                                            "Rectangle 0,0 - 40,30 pen 3\n"
                                            "StretchDraw 5,6 - 25,16 picture 4x2"));
    ASSERT_EQ(surface.CallsOf(TSurfaceOp::Line).size(), 2u);
    EXPECT_EQ(surface.PenPos(), QPoint(110, 90));
    const TSurfaceCall first = surface.CallsOf(TSurfaceOp::TextOut).front();
    // The first call keeps the bold and the zero escapement it was recorded with, though the font
    // changed afterwards.
    EXPECT_TRUE(first.Font.Bold);
    EXPECT_EQ(first.Font.Escapement, 0);
}

TEST(RecordingSurface, MeasuresByTheFixedRuleOrTheGivenMeasure)
{
    TRecordingSurface surface(600, 300);
    surface.SetFontSize(10);
    // 0.6 * 10 points per character at 600 dots per inch: 50 dots; height 1.2 * 10 points at 300: 50.
    EXPECT_EQ(surface.TextWidth(QStringLiteral("abc")), 150);
    EXPECT_EQ(surface.TextHeight(QStringLiteral("abc")), 50);
    surface.SetFontSize(0);
    // At size zero one character is 5 dots, what one point gives under the rule: 0.6 * 1 * 600 /
    // 72.
    EXPECT_EQ(surface.TextWidth(QStringLiteral("a")), 5);
    // A set measure replaces the fixed rule: 4 characters * 7 = 28.
    surface.SetTextWidthMeasure([](const QString &text, const TSurfaceFont &, int) { return int(text.size()) * 7; });
    EXPECT_EQ(surface.TextWidth(QStringLiteral("abcd")), 28);
}

} // namespace
