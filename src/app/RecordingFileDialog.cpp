#include "app/RecordingFileDialog.h"

#include "files/EventsFile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace calorvue {

namespace {

// Leaves the events files out of the dialog's list; folders and the rest stay.
class NoEventsFiles final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *fs = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!fs)
            return true;
        const QModelIndex index = fs->index(row, 0, parent);
        return fs->isDir(index) || !isEventsFileName(fs->fileName(index));
    }
};

} // namespace

QString chooseRecordingFile(QWidget *parent, const QString &title, const QString &folder)
{
    QFileDialog dialog(
        parent, title, folder,
        QCoreApplication::translate("RecordingFileDialog", "Registrazioni (*.csv *.txt);;Tutti i file (*)"));
    // The proxy model needs the program's own dialog, not the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setProxyModel(new NoEventsFiles(&dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

} // namespace calorvue
