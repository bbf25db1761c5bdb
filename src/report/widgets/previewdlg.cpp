/*
 * Shows the pages of a preview run as recorded pictures in a scrollable window. TPreviewImage
 * paints one picture stretched to its own widget size, so zooming is only a matter of resizing
 * that widget through SetImageSize. SetImageSize also resizes the scrolled content, refreshes the
 * percent label and updates the button states. ShowPage swaps the picture but keeps the current
 * pixel size, and the zoom sizes come from PreviewZoom. The last zoom is written to the settings
 * file when the window is destroyed. Keys reach handleKey through an event filter on the children
 * and through keyPressEvent.
 */
#include "report/widgets/previewdlg.h"

#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "report/previewlist.h"
#include "report/previewzoom.h"
#include "report/saturate.h"
#include "settings/trvinifile.h"

#include "ui_previewdlg.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <utility>
#include <QWindow>

// The page picture, stretched to the widget's size.
class TPreviewImage : public QWidget
{
public:
    // The widget fills every pixel itself with white, so Qt need not erase its background first.
    explicit TPreviewImage(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void SetPicture(const QPicture *picture)
    {
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!m_picture)
            return;
        const QRect bounds = m_picture->boundingRect();
        // A picture with an empty bounding rectangle leaves the widget plain white and avoids
        // dividing by zero.
        if (bounds.width() <= 0 || bounds.height() <= 0)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Width and height scale independently, so the picture follows the widget's aspect ratio
        // exactly.
        painter.scale(double(width()) / bounds.width(), double(height()) / bounds.height());
        // Moves the picture's own top-left corner to the widget's origin, for pictures whose
        // content does not start at (0, 0).
        painter.translate(-bounds.topLeft());
        painter.drawPicture(0, 0, *m_picture);
    }

private:
    // Not owned; it points into the list given to SetPages.
    const QPicture *m_picture = nullptr;
};

namespace {

// A printer with a sheet coming out, for the print button.
QIcon printerIcon()
{
    QPixmap pixmap(32, 32);
    // A transparent start leaves only the drawn shapes visible in the icon.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x3e, 0x48, 0x52), 2));
    painter.setBrush(Qt::white);
    painter.drawRect(9, 3, 14, 9);
    painter.setBrush(QColor(0x7b, 0x87, 0x94));
    painter.drawRoundedRect(3, 11, 26, 12, 3, 3);
    painter.setBrush(Qt::white);
    painter.drawRect(8, 19, 16, 11);
    painter.setPen(QPen(QColor(0x2e, 0x6f, 0xbd), 1.5));
    painter.drawLine(11, 23, 21, 23);
    painter.drawLine(11, 26, 21, 26);
    return QIcon(pixmap);
}

// Where the page lies in the scrolled area, and the margin right of and below it.
constexpr int kImageLeft = 10;
constexpr int kImageTop = 2;
constexpr int kSpacer = 10;

} // namespace

TtrvPreviewDlg::TtrvPreviewDlg(QWidget *parent)
    : TTrvForm(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TtrvPreviewDlg>())
{
    LoadDesign(*m_ui);
    // Created without a parent; setWidget makes the scroll area its owner.
    m_content = new QWidget;
    m_image = new TPreviewImage(m_content);
    m_image->move(kImageLeft, kImageTop);
    m_ui->ScrollBox->setWidget(m_content);
    // Sets the label and button states before any page exists, while m_pageSize is still 0 x 0.
    SetImageSize(0, 0);

    // The buttons that show pictures; the zoom buttons show signs.
    const std::pair<QToolButton *, QIcon> icons[] = {
        {m_ui->btnPrint, printerIcon()},
        {m_ui->btnCancel, style()->standardIcon(QStyle::SP_DialogCloseButton)},
        {m_ui->btnFirst, style()->standardIcon(QStyle::SP_MediaSkipBackward)},
        {m_ui->btnPrev, style()->standardIcon(QStyle::SP_MediaSeekBackward)},
        {m_ui->btnNext, style()->standardIcon(QStyle::SP_MediaSeekForward)},
        {m_ui->btnLast, style()->standardIcon(QStyle::SP_MediaSkipForward)},
    };
    for (const auto &[button, icon] : icons) {
        button->setIcon(icon);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }

    connect(m_ui->btnPrint, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnZoomIn, &QToolButton::clicked, this, &TtrvPreviewDlg::ZoomIn);
    connect(m_ui->btnZoomOut, &QToolButton::clicked, this, &TtrvPreviewDlg::ZoomOut);
    connect(m_ui->btnZoom100, &QToolButton::clicked, this, &TtrvPreviewDlg::Zoom100);
    connect(m_ui->btnZoomPage, &QToolButton::clicked, this, &TtrvPreviewDlg::ZoomPageWidth);
    connect(m_ui->btnFullPage, &QToolButton::clicked, this, [this] { FitWholePage(); });
    connect(m_ui->btnFirst, &QToolButton::clicked, this, [this] { ShowPage(0); });
    // ShowPage ignores indices outside the list, so Previous on the first page and Next on the
    // last do nothing.
    connect(m_ui->btnPrev, &QToolButton::clicked, this, [this] { ShowPage(m_current - 1); });
    connect(m_ui->btnNext, &QToolButton::clicked, this, [this] { ShowPage(m_current + 1); });
    connect(m_ui->btnLast, &QToolButton::clicked, this, [this] { ShowPage(PageCount() - 1); });

    // The window sees the keys before its controls.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    m_ui->ScrollBox->viewport()->installEventFilter(this);
    updateButtons();
}

TtrvPreviewDlg::~TtrvPreviewDlg()
{
    saveZoom();
}

int TtrvPreviewDlg::PageCount() const
{
    return m_pages ? m_pages->Count() : 0;
}

QScrollArea *TtrvPreviewDlg::ScrollBox() const
{
    return m_ui->ScrollBox;
}

QToolButton *TtrvPreviewDlg::Button(const char *name) const
{
    return findChild<QToolButton *>(QString::fromLatin1(name));
}

QString TtrvPreviewDlg::PercentText() const
{
    return m_ui->lblProzent->text();
}

QString TtrvPreviewDlg::PageText() const
{
    return m_ui->lblPage->text();
}

void TtrvPreviewDlg::SetPages(const TPreviewList &pages)
{
    m_pages = &pages;
    // The first page's size is the 100 % reference for every page.
    m_pageSize = pages.IsEmpty() ? QSize(0, 0) : pages.Page(0).boundingRect().size();
    // m_current starts at -1, so the first call shows page 0.
    ShowPage(0);
    // Needed for an empty list, where ShowPage returns at once without touching the buttons.
    updateButtons();
}

void TtrvPreviewDlg::SetImageSize(int width, int height)
{
    // The requested size is kept as given; only the widgets get sizes clamped at 0.
    m_imageSize = QSize(width, height);
    m_image->resize(qMax(width, 0), qMax(height, 0));
    // In 64 bits: a size set from outside may be as large as an int allows.
    m_content->resize(Saturated(qint64(kImageLeft) + qMax(width, 0) + kSpacer),
                      Saturated(qint64(kImageTop) + qMax(height, 0) + kSpacer));
    // The percent is the image width relative to the page width.
    m_ui->lblProzent->setText(PreviewZoom::PercentText(width, m_pageSize.width()));
    updateButtons();
}

void TtrvPreviewDlg::ShowPage(int index)
{
    // The same index, an index out of range or an empty list leaves everything unchanged.
    if (index == m_current || index < 0 || index >= PageCount())
        return;
    m_current = index;
    // A catalogue text filled with the 1-based page number and the page count, e.g. index 0 of 5
    // pages gives 1 and 5.
    m_ui->lblPage->setText(BSFormatText(Language().GetText(QStringLiteral("G"), 61), {index + 1, PageCount()}));
    const QPicture &page = m_pages->Page(index);
    m_image->SetPicture(&page);
    // Any zoom already set is kept; only the first page shown with a 0 x 0 size takes the page's
    // natural size.
    if (m_imageSize.width() > 0 || m_imageSize.height() > 0)
        SetImageSize(m_imageSize.width(), m_imageSize.height());
    else
        SetImageSize(page.boundingRect().width(), page.boundingRect().height());
}

void TtrvPreviewDlg::updateButtons()
{
    const QSize box = m_ui->ScrollBox->size();
    m_ui->btnZoomIn->setEnabled(PreviewZoom::CanZoomIn(m_imageSize));
    // Zooming out depends on the scroll box size, which is why a resize of the window or box also
    // calls updateButtons.
    m_ui->btnZoomOut->setEnabled(PreviewZoom::CanZoomOut(m_imageSize, box));
    m_ui->btnFirst->setEnabled(m_current > 0);
    m_ui->btnPrev->setEnabled(m_current > 0);
    // With no pages m_current is -1 and PageCount() - 1 is -1, so both buttons are disabled.
    m_ui->btnNext->setEnabled(m_current < PageCount() - 1);
    m_ui->btnLast->setEnabled(m_current < PageCount() - 1);
}

void TtrvPreviewDlg::ZoomIn()
{
    const QSize size = PreviewZoom::In(m_imageSize);
    SetImageSize(size.width(), size.height());
}

void TtrvPreviewDlg::ZoomOut()
{
    const QSize size = PreviewZoom::Out(m_imageSize);
    SetImageSize(size.width(), size.height());
}

void TtrvPreviewDlg::Zoom100()
{
    SetImageSize(m_pageSize.width(), m_pageSize.height());
}

void TtrvPreviewDlg::ZoomPageWidth()
{
    const QSize size = PreviewZoom::PageWidth(m_imageSize, m_ui->ScrollBox->size());
    SetImageSize(size.width(), size.height());
}

void TtrvPreviewDlg::RestoreZoom()
{
    // Without a stored value the zoom is 100 %.
    const int percent = SettingsFile().ReadInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), 100);
    const QSize size = PreviewZoom::AtPercent(m_pageSize, percent);
    SetImageSize(size.width(), size.height());
}

void TtrvPreviewDlg::FitWholePage()
{
    // Before the window is shown screen() may be null; then the primary screen is used, and with
    // none a 1024 x 768 rectangle.
    const QScreen *target = screen() ? screen() : QGuiApplication::primaryScreen();
    FitWholePageOn(target ? target->geometry() : QRect(0, 0, 1024, 768));
}

void TtrvPreviewDlg::FitWholePageOn(const QRect &screenRect)
{
    // A maximised, minimised or full-screen window would ignore the resize and move below.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // The window height follows from the screen height, the image height from the window height,
    // and the window width from the resulting image width.
    const int windowHeight = PreviewZoom::WholePageWindowHeight(screenRect.height());
    const QSize size = PreviewZoom::ToHeight(m_imageSize, PreviewZoom::WholePageImageHeight(windowHeight));
    SetImageSize(size.width(), size.height());
    const int windowWidth = PreviewZoom::WholePageWindowWidth(size.width());
    resize(windowWidth, windowHeight);
    // Centres the window: on a 1920 x 1080 screen at (0, 0), an 800 x 1000 window goes to (560,
    // 40).
    move(screenRect.left() + (screenRect.width() - windowWidth) / 2, screenRect.top() + (screenRect.height() - windowHeight) / 2);
}

void TtrvPreviewDlg::saveZoom()
{
    // Nothing is stored while no image or page width exists, so the percent is never computed
    // against zero.
    if (m_imageSize.width() <= 0 || m_pageSize.width() <= 0)
        return;
    // Only a zoom the buttons can give is kept, so a damaged one is not written back.
    const int percent = PreviewZoom::Percent(m_imageSize.width(), m_pageSize.width());
    if (PreviewZoom::IsKeptPercent(m_pageSize, percent))
        SettingsFile().WriteInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), percent);
}

bool TtrvPreviewDlg::handleKey(QKeyEvent *event)
{
    QScrollBar *horizontal = m_ui->ScrollBox->horizontalScrollBar();
    QScrollBar *vertical = m_ui->ScrollBox->verticalScrollBar();
    // The zoom keys act only from the numeric keypad; the same characters from the main keyboard
    // return false and reach the focused control.
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    // Page Up and Page Down change the page rather than scroll it.
    case Qt::Key_PageUp:
        ShowPage(m_current - 1);
        return true;
    case Qt::Key_PageDown:
        ShowPage(m_current + 1);
        return true;
    case Qt::Key_Home:
        horizontal->setValue(0);
        vertical->setValue(0);
        return true;
    case Qt::Key_End:
        horizontal->setValue(horizontal->maximum());
        vertical->setValue(vertical->maximum());
        return true;
    case Qt::Key_Left:
        // Arrow keys scroll by two single steps of the scroll bar.
        horizontal->setValue(horizontal->value() - 2 * horizontal->singleStep());
        return true;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + 2 * horizontal->singleStep());
        return true;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - 2 * vertical->singleStep());
        return true;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + 2 * vertical->singleStep());
        return true;
    case Qt::Key_Asterisk:
        if (!keypad)
            return false;
        FitWholePage();
        return true;
    case Qt::Key_Plus:
        if (!keypad)
            return false;
        // Checking the button keeps the keypad within the same zoom limits as the button.
        if (m_ui->btnZoomIn->isEnabled())
            ZoomIn();
        return true;
    case Qt::Key_Minus:
        if (!keypad)
            return false;
        if (m_ui->btnZoomOut->isEnabled())
            ZoomOut();
        return true;
    case Qt::Key_Slash:
        if (!keypad)
            return false;
        Zoom100();
        return true;
    default:
        return false;
    }
}

bool TtrvPreviewDlg::eventFilter(QObject *watched, QEvent *event)
{
    // A key handled here is consumed before the watched child sees it.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    // The scroll box's size decides whether zooming out is possible, so its resize refreshes the
    // buttons.
    if (watched == m_ui->ScrollBox && event->type() == QEvent::Resize)
        updateButtons();
    return TTrvForm::eventFilter(watched, event);
}

void TtrvPreviewDlg::keyPressEvent(QKeyEvent *event)
{
    // Keys sent to the window itself go through the same handling; unhandled ones go to the base
    // class.
    if (!handleKey(event))
        TTrvForm::keyPressEvent(event);
}

void TtrvPreviewDlg::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first, so updateButtons sees the new sizes.
    TTrvForm::resizeEvent(event);
    updateButtons();
}
