#include "app/file_dialog.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

#include "app/file_filter.h"

namespace quarvelo::ui {

namespace {

// The columns of Qt's file model.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Qt's file model writes sizes and dates in the system's locale, which
// need not be the language the rest of the dialog speaks.
class LocalFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kDateColumn) {
            const QDateTime modified = files->lastModified(source);
            if (modified.isValid())
                return QLocale().toString(
                    modified, QCoreApplication::translate("Quarvelo", "dd.MM.yyyy HH:mm",
                                                          "date and time of the file dialog's date column"));
        } else if (index.column() == kSizeColumn && !files->isDir(source)) {
            return QLocale().formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's own dialog opens too narrow for its detail columns and cuts sizes
// and dates; the name column takes what the others leave.
void FitOwnDialog(QFileDialog& dialog, QTreeView& details)
{
    dialog.setProxyModel(new LocalFileDetails(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    QHeaderView* header = details.header();
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(
            column, column == kNameColumn ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    int width = 800;
    if (const QScreen* screen = dialog.screen()) width = qMin(width, screen->availableGeometry().width());
    dialog.resize(qMax(width, dialog.width()), qMax(460, dialog.height()));
}

}  // namespace

std::optional<std::string> AskFileName(QWidget* parent, QFileDialog::AcceptMode mode,
                                       const std::string& filter, const std::string& proposed)
{
    QFileDialog dialog(parent, mode == QFileDialog::AcceptSave
                                   ? QCoreApplication::translate("Quarvelo", "Speichern unter")
                                   : QCoreApplication::translate("Quarvelo", "Öffnen"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtFileFilter(filter));
    // Without a dialog of the desktop's own, Qt builds its widgets at once.
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details != nullptr) FitOwnDialog(dialog, *details);
    if (!proposed.empty()) dialog.selectFile(QString::fromStdString(proposed));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Qt keeps the columns in settings that every Qt program shares: they
    // keep their widths but not the way this dialog sizes them.
    if (details != nullptr) {
        QHeaderView* header = details->header();
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setStretchLastSection(true);
    }
    if (!accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first().toStdString();
}

}  // namespace quarvelo::ui
