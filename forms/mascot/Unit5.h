#pragma once

#include "forms/mascot/MascotWindow.h"

#include <array>
#include <cstdint>

// What the mascot says, in the order of her panels Panel1..Panel7: the
// opening remark of a draw, its five closing remarks, and the refusal of a
// dropped ball.
enum class Message { Opening, SoSo, MightWin, BuckUp, Dizzy, CouldItBe, Refusal };

// The speech window: the mascot talking, with one message written vertically
// in her balloon. It closes itself after 2 s.
class TformQumboSpk : public MascotWindow {
    Q_OBJECT
public:
    explicit TformQumboSpk(QWidget *parent = nullptr);

    // Says one message: makes exactly its panel visible, then shows the
    // window modally; returns once it has closed itself. A screen reader
    // hears the message, then `andThen` if given, as the window shows.
    void say(Message message, const QString &andThen = {});
    QWidget *panelOf(Message message) const { return Panels[static_cast<size_t>(message)]; }

    QString spokenWords() const override { return accessibleDescription(); }

    void FormShow(QObject *Sender) override;
    void FormHide(QObject *Sender);
    void FormClick(QObject *Sender);
    void Timer1Timer(QObject *Sender) override;

    QWidget *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
            *Panel6 = nullptr, *Panel7 = nullptr;
    std::array<QWidget *, 7> Panels{};
    std::int32_t PanelTop = 0;
    std::int32_t PanelLeft = 0;

    static constexpr int kDisplayMs = 2000;

protected:
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

extern TformQumboSpk *formQumboSpk;
