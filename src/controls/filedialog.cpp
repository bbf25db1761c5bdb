/*
 * Gives the program's file dialog an icon provider that takes each file's type text and icon from
 * the MIME type matched by its name alone. Folders and other entries that are not files keep the
 * base provider's answers.
 */
#include "controls/filedialog.h"

#include <QFileIconProvider>
#include <QIcon>
#include <QMimeDatabase>

namespace {

// A file's type and icon from its name, never from its contents.
class TExtensionTypes : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        return info.isFile() ? byName(info).comment() : QFileIconProvider::type(info);
    }
    QIcon icon(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        // Falls back to the generic file icon when the icon theme has no icon under the MIME
        // type's name.
        return QIcon::fromTheme(byName(info).iconName(), QFileIconProvider::icon(QAbstractFileIconProvider::File));
    }

private:
    static QMimeType byName(const QFileInfo &info)
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

QAbstractFileIconProvider &extensionTypes()
{
    // A single provider serves every dialog and lives until the program ends, so it outlives each
    // dialog that points to it.
    static TExtensionTypes provider;
    return provider;
}

} // namespace

TTrvFileDialog::TTrvFileDialog(QWidget *parent, const QString &caption, const QString &directory)
    : QFileDialog(parent, caption, directory)
{
    setIconProvider(&extensionTypes());
}
