#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The built-in pictures, drawn for device pixel ratios 1 and 2.
namespace assets {

// The ratio the pictures are taken at: 2 where a screen is denser than 1,
// so that they are as sharp as the text.
int pictureRatio();

// Built-in picture `name` (for example "balls"), drawn for `ratio` (1 or 2)
// and carrying it, so that it covers the same logical size at either ratio.
QImage picture(const QString &name, int ratio);
// The same at the picture ratio.
QImage picture(const QString &name);

// The program's icon, with its double-size form where `ratio` is 2.
QIcon icon(int ratio);
// The same at the picture ratio.
QIcon icon();

} // namespace assets
