#include "widgets/PageControl.h"

#include <QProxyStyle>
#include <QTabBar>

namespace widgets {
namespace {

// The application's style, with the room beside a tab's caption cut to
// 4 pixels a side.
class NarrowTabsStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

PageControl::PageControl(QWidget *parent, const QString &name) : QTabWidget(parent)
{
    setObjectName(name);
    // Parented to the page control, which outlives its tab bar's use of it.
    auto *style = new NarrowTabsStyle;
    style->setParent(this);
    tabBar()->setStyle(style);
}

} // namespace widgets
