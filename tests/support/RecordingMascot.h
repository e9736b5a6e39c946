#pragma once

#include "forms/mascot/Mascot.h"

#include <QStringList>
#include <QTimer>

// A mascot that shows nothing: it records each appearance ("greet",
// "farewell", "say:3" for the fourth panel, with ":words" when she says the
// pick too) and finishes on the next turn of the event loop, or when told
// to while holding.
class RecordingMascot : public Mascot {
    Q_OBJECT
public:
    QStringList appearances;
    // While holding, she stays until finish() is called.
    bool holding = false;
    bool speaking() const { return speaking_; }

    void greet() override { appear(QStringLiteral("greet")); }
    void sayFarewell() override { appear(QStringLiteral("farewell")); }
    void say(Message message, const QString &andThen = {}) override
    {
        QString said = QStringLiteral("say:%1").arg(static_cast<int>(message));
        if (!andThen.isEmpty())
            said += QLatin1Char(':') + andThen;
        appear(said);
    }

    void finish()
    {
        if (!speaking_)
            return;
        speaking_ = false;
        emit finished();
    }

private:
    void appear(const QString &what)
    {
        appearances << what;
        speaking_ = true;
        if (!holding)
            QTimer::singleShot(0, this, [this] { finish(); });
    }

    bool speaking_ = false;
};
