#pragma once

#include "controls/filedialog.h"

class QLabel;

// The open dialog for one existing picture, with a preview of the picture under the cursor beside the
// file list. It is always the dialog of this toolkit, as a desktop's own dialog has no room for a preview.
class TTrvPictureFileDialog : public TTrvFileDialog
{
    Q_OBJECT

public:
    explicit TTrvPictureFileDialog(QWidget *parent = nullptr);

    QLabel *Preview() const { return m_preview; }
    // Shows the picture of the file scaled into the preview; an empty preview for anything else.
    void ShowPreview(const QString &path);

private:
    QLabel *m_preview = nullptr;
};
