#pragma once

#include <QTabWidget>

namespace widgets {

// A page control whose tabs are as narrow as Windows draws them: a caption
// and a few pixels either side. Qt's usual padding would push the last tabs
// under whatever the window puts beside them.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr, const QString &name = {});
};

} // namespace widgets
