#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Where the faces the windows are designed for come from on this system.
struct JapaneseFaces {
    QStringList gothic; // candidates for "ＭＳ Ｐゴシック", best first
    QStringList mincho; // candidates for "ＭＳ 明朝"
};

// The candidates; makes the faces the program brings along available first,
// where it brings any. Call once after QApplication.
JapaneseFaces japaneseFaces();

// The name Qt lists an installed face under, given any of the face's names
// (`installed` is Qt's list); empty when it is not installed.
QString installedName(const QString &family, const QStringList &installed);

} // namespace platform
