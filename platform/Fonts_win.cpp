#include "platform/Fonts.h"
#include "platform/Fonts_p.h"

#include <QCoreApplication>
#include <QFontDatabase>

namespace platform {

namespace {

// The faces' own names first: Qt lists a face under the name in the
// system's language, so a Japanese Windows shows the first, others the
// second.
const QStringList kWindowsGothic{kGothicFace, QStringLiteral("MS PGothic")};
const QStringList kWindowsMincho{kMinchoFace, QStringLiteral("MS Mincho")};

bool anyInstalled(const QStringList &faces, const QStringList &installed)
{
    for (const QString &face : faces)
        if (!installedName(face, installed).isEmpty())
            return true;
    return false;
}

// Loads a face from the fonts folder beside the executable; its names, or
// none when the file is missing or unreadable.
QStringList loadShippedFace(const QString &file)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/") + file;
    const int id = QFontDatabase::addApplicationFont(path);
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
}

} // namespace

JapaneseFaces japaneseFaces()
{
    JapaneseFaces faces{kWindowsGothic, kWindowsMincho};
    // A Windows without its Japanese fonts: the IPA faces that come with the
    // program, never a Chinese or Latin face the system would pick.
    const QStringList installed = QFontDatabase::families();
    if (!anyInstalled(kWindowsGothic, installed))
        faces.gothic << loadShippedFace(QStringLiteral("ipagp.ttf"));
    if (!anyInstalled(kWindowsMincho, installed))
        faces.mincho << loadShippedFace(QStringLiteral("ipam.ttf"));
    return faces;
}

QString installedName(const QString &family, const QStringList &installed)
{
    if (installed.contains(family))
        return family;
    // An English name of a face listed under its Japanese one.
    return QFontDatabase::hasFamily(family) ? family : QString();
}

} // namespace platform
