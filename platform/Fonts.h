#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The faces the windows are designed for; mapped to installed Japanese faces.
inline const QString kGothicFace = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMinchoFace = QStringLiteral("ＭＳ 明朝");

// Maps the design's faces to installed ones. Call once after QApplication.
void installFontSubstitutions();

// A font of the design's face at a pixel size.
QFont designFont(const QString &face, int pixelSize, bool bold = false);

} // namespace platform
