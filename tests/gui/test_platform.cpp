// The error-report guard, the real prompt's boxes, and the font mapping.
#include "Faces.h"
#include "Grabs.h"
#include "RecordingPrompt.h"

#include "EventWait.h"
#include "platform/Fonts.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Failure.h"
#include "runtime/Prompt.h"
#include "runtime/Wait.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the next modal box once it is open, remembering what it said and
// how: the text format, and the text its label gives a screen reader, which
// is what it shows, markup taken out.
struct BoxAnswer {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat textFormat = Qt::AutoText;
    QString shownText;
};

QString shownText(const QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QAccessibleInterface *accessible = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

void answerNextBox(BoxAnswer &answer, QObject *context)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, &answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer = {box->windowTitle(), box->text(), box->icon(), box->textFormat(), shownText(*box)};
        static int shown = 0;
        keepGrab(box->grab().toImage(), QStringLiteral("message-box-%1.png").arg(++shown));
        poll->deleteLater();
        box->accept();
    });
    poll->start(10);
}

} // namespace

// A failing handler shows the standard report and the program goes on;
// state the handler changed before the failure stays changed.
TEST(ErrorGuard, FailureIsReportedAndTheProgramGoesOn)
{
    RecordingPrompt prompt;
    int steps = 0;
    runtime::guarded([&] {
        ++steps;
        throw runtime::Failure("ファイル /x/00.bmp は開けません");
    });
    runtime::guarded([&] { ++steps; });
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(prompt.errorReports, QStringList{QStringLiteral("ファイル /x/00.bmp は開けません")});
}

// The real report is a critical box titled "Zawamori" with the text and ".".
TEST(ErrorGuard, RealReportIsACriticalBoxWithAFullStop)
{
    QObject context;
    BoxAnswer answer;
    answerNextBox(answer, &context);
    runtime::guarded([] { throw runtime::Failure("ビットマップイメージが不正です"); });
    EXPECT_EQ(answer.title, QStringLiteral("Zawamori"));
    EXPECT_EQ(answer.text, QStringLiteral("ビットマップイメージが不正です."));
    EXPECT_EQ(answer.icon, QMessageBox::Critical);
}

// A file name is shown as typed: what looks like markup in it is not.
TEST(ErrorGuard, RealReportShowsAFileNameAsTyped)
{
    QObject context;
    BoxAnswer answer;
    answerNextBox(answer, &context);
    const QString text = QStringLiteral("ファイル /x/<b>x</b><img src=\"/x/y.png\">.bmp は開けません");
    runtime::guarded([&] { throw runtime::Failure(text.toStdString()); });
    EXPECT_EQ(answer.textFormat, Qt::PlainText);
    EXPECT_EQ(answer.shownText.toStdString(), (text + QLatin1Char('.')).toStdString());
}

// The plain message dialog: the text, the application title, no icon.
TEST(Prompt, PlainMessageCarriesTheApplicationTitle)
{
    QObject context;
    BoxAnswer answer;
    answerNextBox(answer, &context);
    runtime::prompt().showMessage(QStringLiteral("そんなイッパイ固めたらダメ"));
    EXPECT_EQ(answer.title, QStringLiteral("Zawamori"));
    EXPECT_EQ(answer.text, QStringLiteral("そんなイッパイ固めたらダメ"));
    EXPECT_EQ(answer.icon, QMessageBox::NoIcon);
}

// The design's faces resolve to installed Japanese faces at pixel sizes.
TEST(Fonts, DesignFacesMapToJapaneseFaces)
{
    const QFont gothic = platform::designFont(platform::kGothicFace, 12);
    EXPECT_TRUE(drawnWith(gothic, "IPAPGothic")) << QFontInfo(gothic).family().toStdString();
    EXPECT_EQ(QFontInfo(gothic).pixelSize(), 12);
    const QFont mincho = platform::designFont(platform::kMinchoFace, 16);
    EXPECT_TRUE(drawnWith(mincho, "IPAMincho")) << QFontInfo(mincho).family().toStdString();
    EXPECT_EQ(QFontInfo(mincho).pixelSize(), 16);
}

// A stop raised by a handler running inside the wait ends it within one turn
// of the event loop, long before its deadline: a timer due later never runs,
// nor does more than one link of a chain of events that each post the next.
TEST(Wait, StopEndsTheWaitWithinOneTurn)
{
    constexpr int kLongWaitMs = 10000;
    {
        QObject context;
        bool stopRaised = false, laterTimerRan = false;
        QTimer::singleShot(10, &context, [&] { stopRaised = true; });
        QTimer::singleShot(kLongWaitMs / 2, &context, [&] { laterTimerRan = true; });
        support::waitProcessingEvents(kLongWaitMs, [&] { return stopRaised; });
        EXPECT_TRUE(stopRaised);
        EXPECT_FALSE(laterTimerRan);
    }
    {
        QObject context;
        bool stopRaised = false;
        int links = 0, linksAfterStop = 0;
        std::function<void()> link = [&] {
            ++links;
            if (stopRaised)
                ++linksAfterStop;
            stopRaised = stopRaised || links == 5;
            QTimer::singleShot(0, &context, link);
        };
        QTimer::singleShot(0, &context, link);
        support::waitProcessingEvents(kLongWaitMs, [&] { return stopRaised; });
        EXPECT_TRUE(stopRaised);
        EXPECT_LE(linksAfterStop, 1);
    }
}
