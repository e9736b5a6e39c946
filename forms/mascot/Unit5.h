#pragma once

#include "forms/mascot/Mascot.h"
#include "forms/mascot/MascotWindow.h"

#include <array>
#include <cstdint>

// The speech window: the mascot talking, with one message written vertically
// in her balloon. It closes itself after 2 s.
class TformQumboSpk : public MascotWindow {
    Q_OBJECT
public:
    TformQumboSpk(const QWidget &mainWindow, Announcer &announcer, QWidget *parent = nullptr);

    // Says one message: makes exactly its panel visible, then shows the
    // window, which hides itself after 2 s. A screen reader hears the
    // message, then `andThen` if given, as the window shows.
    void say(Message message, const QString &andThen = {});
    // The message's panel, with its characters.
    QWidget *panelOf(Message message);

    QString spokenWords() const override { return accessibleDescription(); }

    void FormShow(QObject *Sender) override;
    void FormHide(QObject *Sender);
    void FormClick(QObject *Sender);
    void Timer1Timer(QObject *Sender) override;

    QWidget *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
            *Panel6 = nullptr, *Panel7 = nullptr;
    // Panel1..Panel7 as designed, then the remarks on a checked card.
    std::array<QWidget *, 11> Panels{};
    std::int32_t PanelTop = 0;
    std::int32_t PanelLeft = 0;

    static constexpr int kDisplayMs = 2000;

protected:
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

extern TformQumboSpk *formQumboSpk;
