#pragma once

#include <QObject>
#include <QString>

// What the mascot says, in the order of her panels Panel1..Panel11: the
// opening remark of a draw, its five closing remarks, the refusal of a
// dropped ball, then what she says to a card checked against a draw's
// result, by its best tier: 1等, 2等 or 3等, 4等 or 5等, nothing won.
enum class Message {
    Opening,
    SoSo,
    MightWin,
    BuckUp,
    Dizzy,
    CouldItBe,
    Refusal,
    FirstPrize,
    BigWin,
    SmallWin,
    NoWin
};

// The mascot as the program's state sees her: one appearance at a time, each
// ending on its own after its time, told by finished(). Nothing waits for
// her: whoever asked moves on when she has finished.
class Mascot : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Her face at start, and as the farewell when the program closes.
    virtual void greet() = 0;
    virtual void sayFarewell() = 0;
    // One message in her balloon; a screen reader hears it, then `andThen`.
    virtual void say(Message message, const QString &andThen = {}) = 0;

signals:
    void finished();
};
