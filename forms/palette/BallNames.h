#pragma once

#include <QObject>
#include <QString>

// The palette's balls are named by their numbers ("imgPic07"); a drop reads
// the number back from the name of the ball dragged.
inline QString paletteBallName(int n)
{
    return QStringLiteral("imgPic%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The number of the palette's ball `source`, 0 when it is none: another
// control, or a drag from another program.
inline int paletteBallNumber(const QObject *source)
{
    if (!source || !source->isWidgetType() || !source->parent() ||
        source->parent()->objectName() != QLatin1String("Form3"))
        return 0;
    const QString name = source->objectName();
    if (name.size() != 8 || !name.startsWith(QLatin1String("imgPic")))
        return 0;
    bool ok = false;
    const int n = name.mid(6).toInt(&ok);
    return ok && n >= 1 && n <= 43 ? n : 0;
}
