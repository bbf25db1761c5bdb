#pragma once

#include "frame/trvform.h"

#include <QSize>

#include <memory>

namespace Ui {
class TtrvPreviewDlg;
}

class QLabel;
class QScrollArea;
class QToolButton;
class TPreviewList;
class TPreviewImage;

// The preview window: the pages of a preview run, one at a time, with zoom steps of √2, 100 %, page
// width and whole page, page navigation by buttons and keys, and a print button that closes the window
// with Accepted. Every page is shown at the pixel size the last one had. The zoom in percent is kept as
// "PreviewProzent" in section "Printer" of the settings file when the window closes.
class TtrvPreviewDlg : public TTrvForm
{
    Q_OBJECT

public:
    explicit TtrvPreviewDlg(QWidget *parent = nullptr);
    ~TtrvPreviewDlg() override;

    // Shows the list's first page at its natural size. The list must outlive the window.
    void SetPages(const TPreviewList &pages);
    // The zoom kept from the last preview; 100 % without one.
    void RestoreZoom();
    // Sizes the window around the whole page and centres it on its screen.
    void FitWholePage();
    void FitWholePageOn(const QRect &screen);

    void ShowPage(int index);
    void SetImageSize(int width, int height);
    void ZoomIn();
    void ZoomOut();
    void Zoom100();
    void ZoomPageWidth();

    int CurrentPage() const { return m_current; }
    int PageCount() const;
    QSize ImageSize() const { return m_imageSize; }
    QSize PageSize() const { return m_pageSize; }
    QString PercentText() const;
    QString PageText() const;
    QScrollArea *ScrollBox() const;
    QToolButton *Button(const char *name) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateButtons();
    void saveZoom();
    bool handleKey(QKeyEvent *event);

    std::unique_ptr<Ui::TtrvPreviewDlg> m_ui;
    TPreviewImage *m_image = nullptr;
    QWidget *m_content = nullptr;
    const TPreviewList *m_pages = nullptr;
    int m_current = -1;
    QSize m_imageSize{0, 0};
    QSize m_pageSize{0, 0};
};
