#pragma once

#include <QLineEdit>

#include <array>

// A line of the card: six numbers "03  09  21  33  38  42" in a field the user
// can type into. Checked against a draw's result, the numbers that match are
// ringed, as a player rings them on the slip, and the bonus number that makes
// a 2等 gets a dashed ring.
class CardLineField : public QLineEdit {
    Q_OBJECT
public:
    enum class Ring { None, Matched, Bonus };
    using QLineEdit::QLineEdit;

    // The rings of the six numbers, by position; all None to take them away.
    void setRings(const std::array<Ring, 6> &rings);
    const std::array<Ring, 6> &rings() const { return rings_; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<Ring, 6> rings_{};
};
