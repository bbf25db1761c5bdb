// The windows under other settings (offscreen): every text stays readable under a dark palette, a palette
// change while the window is open reaches the history, and no caption is cut off, in English and German
// (at the screen's scale factor; QT_SCALE_FACTOR=2 gives the same layout in twice the pixels).
#include "darkpalette.h"
#include "programwindows.h"

#include "app/explanationarea.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QRadioButton>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them (1 to 21).
double luminance(QColor color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// How far the text in the area stands out: the contrast of its strongest pixel against the area's most
// frequent colour, its background.
double textContrast(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(QColor(it.key()), QColor(background)));
    return best;
}

// Texts of the window (labels and edit fields with a text) whose strongest pixel stands out less than 3:1
// from their background in the window's picture. Disabled controls are drawn faint on purpose and are left
// out, as the guidelines leave them out.
QStringList unreadableTexts(QWidget *window)
{
    QStringList unreadable;
    const QImage picture = window->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const auto check = [&](QWidget *w) {
        const QRect area(w->mapTo(window, QPoint(0, 0)) * ratio, w->size() * ratio);
        const double found = textContrast(picture, area);
        if (found < 3.0)
            unreadable << w->objectName() + QStringLiteral(" (") + QString::number(found, 'f', 1) + QLatin1Char(')');
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window || !w->isEnabled())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().trimmed().isEmpty() && label->pixmap().isNull())
            check(w);
        else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->text().trimmed().isEmpty())
            check(w);
    }
    return unreadable;
}

// The room a control's caption needs: its text as drawn (without "&" marks), plus what the style puts
// beside it (the round or square mark of a radio button or check box and its spacing).
int captionNeed(QWidget *w, const QString &caption)
{
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int need = w->fontMetrics().horizontalAdvance(text);
    QStyle *style = w->style();
    if (qobject_cast<QRadioButton *>(w))
        need += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
                + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    else if (qobject_cast<QCheckBox *>(w))
        need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    return need;
}

// Captions that need more room than their control gives them: labels, buttons, radio buttons and check
// boxes (a label that wraps its words needs the height instead).
QStringList cutCaptions(QWidget *window)
{
    QStringList cut;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        // A tool button that shows only its icon shows no caption.
        if (auto *tool = qobject_cast<QToolButton *>(w); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        const QString caption = label ? label->text() : button ? button->text() : QString();
        if (caption.trimmed().isEmpty() || (label && (!label->pixmap().isNull() || label->textFormat() == Qt::RichText)))
            continue;
        const bool fits = label && label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                     : captionNeed(w, caption) <= w->contentsRect().width();
        if (!fits)
            cut << w->objectName() + QStringLiteral(" \"") + caption + QStringLiteral("\" needs ")
                       + QString::number(captionNeed(w, caption)) + QStringLiteral(", has ")
                       + QString::number(w->contentsRect().width());
    }
    return cut;
}

// Runs check on the main window after a calculation and on every other window, each page of a tab widget
// in turn; answers the problems as "form: problem".
QStringList everyWindow(TFMain &main, const std::vector<ProgramWindow> &windows,
                        const std::function<QStringList(QWidget *)> &check)
{
    QStringList problems;
    const auto checkPages = [&](QWidget *window, const QString &form) {
        QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
        const auto add = [&] {
            for (const QString &problem : check(window)) {
                if (!problems.contains(form + QStringLiteral(": ") + problem))
                    problems << form + QStringLiteral(": ") + problem;
            }
        };
        add();
        for (QTabWidget *pages : tabs) {
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                add();
            }
        }
    };
    checkPages(&main, QStringLiteral("TFMain"));
    for (const ProgramWindow &window : windows) {
        std::unique_ptr<QWidget> form = window.open(main);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get())) << window.form;
        checkPages(form.get(), QString::fromLatin1(window.form));
    }
    return problems;
}

class Appearance : public ProgramWindowsFixture
{
protected:
    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        ProgramWindowsFixture::TearDown();
    }

    // The calculator window after a calculation, so that the history and the explanation show text.
    TFMain &openCalculated()
    {
        TFMain &main = openWindow();
        calc().PointTables()->SelectKey(3000);
        calc().SwimStyles()->SetSelectedIndex(1);
        calc().TimeEdit()->SetText(QStringLiteral("  :50.00"));
        calc().CalculateClick();
        EXPECT_FALSE(main.Explanation()->Lines().isEmpty());
        return main;
    }

    QPalette m_palette = QApplication::palette();
};

TEST_F(Appearance, EveryTextIsReadableUnderADarkPalette)
{
    QApplication::setPalette(DarkPalette());
    TFMain &main = openCalculated();
    const QStringList unreadable = everyWindow(main, programWindows(false), unreadableTexts);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Appearance, ThePaletteChangesWhileTheWindowIsOpen)
{
    TFMain &main = openCalculated();
    QApplication::setPalette(DarkPalette());
    // Qt hands the new palette on through posted events.
    QApplication::processEvents();
    const QPalette dark = DarkPalette();
    // The history on the button face, the fields on the base colour of the new palette.
    EXPECT_EQ(calc().History()->palette().color(QPalette::Base), dark.color(QPalette::Button));
    EXPECT_EQ(calc().History()->palette().color(QPalette::Text), dark.color(QPalette::ButtonText));
    EXPECT_EQ(calc().AgeEdit()->palette().color(QPalette::Base), dark.color(QPalette::Base));
    EXPECT_EQ(calc().AgeEdit()->palette().color(QPalette::Text), dark.color(QPalette::Text));
    const QStringList unreadable = unreadableTexts(&main);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Appearance, NoCaptionIsCutOff)
{
    TFMain &main = openCalculated();
    const QStringList cut = everyWindow(main, programWindows(), cutCaptions);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Appearance, NoCaptionIsCutOffInGerman)
{
    useShippedGerman();
    TFMain &main = openCalculated();
    const QStringList cut = everyWindow(main, programWindows(), cutCaptions);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

} // namespace
