#pragma once

// Files built twice, the second time with ZAWAMORI_SCALE_FACTOR=2, run on a
// screen of that device pixel ratio.
#include <QByteArray>
#include <QtGlobal>

#ifdef ZAWAMORI_SCALE_FACTOR
inline constexpr int kScaleFactor = ZAWAMORI_SCALE_FACTOR;
// Before main() creates the application, which reads it.
inline const bool scaleFactorSet = qputenv("QT_SCALE_FACTOR", QByteArray::number(kScaleFactor));
#else
inline constexpr int kScaleFactor = 1;
#endif
