/*
 * Builds the user's data path from the system's roaming folder, falling back to a Qt location when
 * that yields an empty string.
 */
#include "platform/DataFolders.h"

#include <QDir>
#include <QStandardPaths>

#include <shlobj.h>
#include <windows.h>

namespace platform {

QString userDataFolder()
{
    // The folder %APPDATA% names, asked of the system itself.
    QString base;
    PWSTR path = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path)))
        base = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    // Needed whether or not the call succeeded; freeing null does nothing.
    CoTaskMemFree(path);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::cleanPath(base + QStringLiteral("/Zawamori"));
}

} // namespace platform
