// The history lines as the list's delegate draws them (offscreen, on a paint device that records the
// texts): every column's text stays in its column and clear of its neighbours, whatever the value and the
// font, and a value shortened to fit can still be read whole.
#include "app/historydelegate.h"
#include "calculator/historylayout.h"

#include "../report/setup/textrecorder.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

class HistoryDrawing : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        openWindow();
    }

    // Calculates in time mode with table, event, pool, gender and age chosen, the time typed as a coach
    // would type it, and Enter.
    void calculate(int32_t table, int eventRow, int poolRow, int genderItem, const char *age, const char *time)
    {
        ASSERT_NO_FATAL_FAILURE(choose(table, eventRow, poolRow, genderItem, age));
        calc().TimeMode()->click();
        calc().TimeEdit()->setFocus();
        calc().TimeEdit()->selectAll();
        QTest::keyClicks(calc().TimeEdit(), QString::fromLatin1(time));
        QTest::keyClick(calc().TimeEdit(), Qt::Key_Return);
    }

    // The texts the list's delegate draws for a line, in the list's font, in the order drawn.
    std::vector<TTextRecorder::Text> drawnLine(int row) const
    {
        TTrvListBox *history = m_window->Calculator()->History();
        QStyleOptionViewItem option;
        option.initFrom(history->viewport());
        option.font = history->font();
        option.rect = history->visualItemRect(history->item(row));
        TTextRecorder recorder;
        QPainter painter(&recorder);
        history->itemDelegate()->paint(&painter, option, history->model()->index(row, 0));
        painter.end();
        return recorder.Texts();
    }
};

// The columns a line's items are drawn in: every item with a text, but not the age 99.
std::vector<int> drawnColumns(const QStringList &items)
{
    std::vector<int> columns;
    for (int column = 0; column < HistoryColumnCount; ++column) {
        const QString text = items.value(column);
        if (!text.isEmpty() && !(column == 3 && text == QLatin1String("99")))
            columns.push_back(column);
    }
    return columns;
}

TEST_F(HistoryDrawing, EveryColumnKeepsToItsPlaceAtAnyValueAndFont)
{
    // A mistyped time earns points of nine digits (time mode is not capped); normal lines beside it, one
    // with an age.
    calculate(3000, 0, 0, 0, "12", "0.26");
    calculate(3000, 0, 0, 0, "99", "21.00");
    calculate(1105, 0, 1, 1, "12", "30.00");
    TTrvListBox *history = calc().History();
    ASSERT_EQ(history->count(), 3);
    const QStringList huge = history->item(2)->data(THistoryDelegate::ItemsRole).toStringList();
    ASSERT_EQ(huge, QStringList({QStringLiteral("FINA 2004"), QStringLiteral("50m Freestyle"), QStringLiteral("Men"),
                                 QStringLiteral("12"), QStringLiteral("00.26"), QStringLiteral("548270434 Pt.")}));
    EXPECT_EQ(history->item(1)->text(), QStringLiteral("FINA 2004;50m Freestyle;Men;99;21.00;1041 Pt."));
    EXPECT_EQ(history->item(0)->text(), QStringLiteral("Rudolph Table 2005;50m Freestyle;Women;12;30.00;146 Pt."));

    const int designedPixels = history->font().pixelSize();
    for (const int pixels : {designedPixels, 15, 24}) {
        QFont font = history->font();
        font.setPixelSize(pixels);
        history->setFont(font);
        for (int row = 0; row < history->count(); ++row) {
            SCOPED_TRACE(QStringLiteral("%1 px, line %2").arg(pixels).arg(history->item(row)->text()).toStdString());
            const QStringList items = history->item(row)->data(THistoryDelegate::ItemsRole).toStringList();
            const std::vector<int> columns = drawnColumns(items);
            const std::vector<TTextRecorder::Text> texts = drawnLine(row);
            ASSERT_EQ(texts.size(), columns.size());
            const QRect line = history->visualItemRect(history->item(row));
            for (size_t i = 0; i < texts.size(); ++i) {
                const int column = columns[i];
                const QString item = items.value(column);
                const QString drawn = texts[i].text;
                const qreal left = texts[i].position.x();
                const qreal right = left + texts[i].width;
                SCOPED_TRACE(item.toStdString());
                // The item itself, or its beginning with an ellipsis.
                EXPECT_TRUE(drawn == item || (drawn.endsWith(QChar(0x2026)) && item.startsWith(drawn.chopped(1))))
                    << drawn.toStdString();
                // Within the line (the measured width rounds to whole pixels).
                EXPECT_GE(left, line.left());
                EXPECT_LE(right, line.left() + line.width() + 0.5);
                // Clear of the next text, by the gap the columns keep.
                if (i + 1 < texts.size())
                    EXPECT_LE(right + HistoryItemGap, texts[i + 1].position.x() + 0.5) << texts[i + 1].text.toStdString();
                const THistoryColumn bounds = HistoryColumnBounds(column, line.left(), line.left() + line.width());
                if (column >= 3) {
                    // The age, the time and the points inside their columns, ending at the column's end.
                    EXPECT_GE(left, bounds.left);
                    EXPECT_NEAR(right, bounds.right, 1.0);
                } else {
                    EXPECT_EQ(left, bounds.left);
                }
                // In the list's own font every normal age, time and points value is drawn whole; the nine
                // digits are not.
                if (pixels == designedPixels && column >= 3)
                    EXPECT_EQ(drawn == item, item != QLatin1String("548270434 Pt.")) << drawn.toStdString();
            }
        }
    }

    // The shortened value is read whole in the line's tooltip and by a screen reader.
    EXPECT_EQ(history->item(2)->toolTip(), QStringLiteral("FINA 2004, 50m Freestyle, Men, 12, 00.26, 548270434 Pt."));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(history);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    QAccessibleInterface *points = table->tableInterface()->cellAt(2, 5);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->text(QAccessible::Name), QStringLiteral("548270434 Pt."));
}

} // namespace
