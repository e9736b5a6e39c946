#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The built-in pictures, drawn for device pixel ratios 1 and 2.
namespace assets {

// The ratio the pictures are taken at: 2 where a screen is denser than 1,
// so that they are as sharp as the text.
int pictureRatio();

// Built-in picture `name` (for example "balls"), at the picture ratio and
// carrying it, so that it covers the same logical size at either ratio.
QImage picture(const QString &name);

// The program's icon, with its double-size form where the ratio is 2.
QIcon icon();

} // namespace assets
