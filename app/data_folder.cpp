/*
 * Tells whether the program's folder may hold the files, and turns the folder chosen into a native
 * path.
 */
#include "app/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/desktop_entry.h"

namespace quarvelo::ui {

namespace {

// Goes through the file system's own encoding, so names with umlauts keep their bytes.
std::filesystem::path NativePath(const QString& folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace

bool KeepsFilesBesideProgram(const QString& programDirectory)
{
    const QFileInfo folder(programDirectory);
    // access(2) answers for the permissions and for read-only mounts alike.
    if (!folder.isDir() || !folder.isWritable()) return false;
    // For a program in ~/.local/bin this looks in ~/.local/share/applications.
    return !QFileInfo::exists(programDirectory + QStringLiteral("/../share/applications/") + kDesktopEntryId +
                              QStringLiteral(".desktop"));
}

std::filesystem::path DataFolder(const QString& programDirectory, bool besideProgram)
{
    if (besideProgram) return NativePath(programDirectory);
    // This path contains the application name, which must therefore be set before.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return NativePath(data);
}

}  // namespace quarvelo::ui
