/*
 * Adds a fixed square preview label to the grid layout of Qt's own file dialog. The preview is
 * refreshed on currentChanged, so each file the cursor moves to is read and shown, scaled down
 * when it does not fit.
 */
#include "controls/picturefiledialog.h"

#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

namespace {
constexpr int PreviewSide = 160;
}

TTrvPictureFileDialog::TTrvPictureFileDialog(QWidget *parent)
    : TTrvFileDialog(parent)
{
    // Only Qt's widget-based dialog has a layout() that can take the preview.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setFixedSize(PreviewSide, PreviewSide);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(m_preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    connect(this, &QFileDialog::currentChanged, this, &TTrvPictureFileDialog::ShowPreview);
}

void TTrvPictureFileDialog::ShowPreview(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.canRead() ? reader.read() : QImage();
    if (image.isNull()) {
        m_preview->clear();
        return;
    }
    QImage shown = image;
    // Only larger pictures are shrunk, leaving 4 pixels for the frame: 400x200 becomes 156x78,
    // while 100x50 is shown at its own size.
    if (image.width() > PreviewSide - 4 || image.height() > PreviewSide - 4)
        shown = image.scaled(PreviewSide - 4, PreviewSide - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_preview->setPixmap(QPixmap::fromImage(shown));
}
