// What tests and benchmarks set up and read, asked of the window by name.
#include "forms/main/Unit1.h"

#include <QDir>

void TForm1::seedRandom(std::uint32_t seed)
{
    Random.seed(seed);
}

std::uint64_t TForm1::randomState() const
{
    return Random.state();
}

const engine::DrawTable &TForm1::drawTable() const
{
    return Table;
}

std::int32_t TForm1::drawCount() const
{
    return DrawCount;
}

std::int32_t TForm1::combinationCount() const
{
    return CombinationCount;
}

std::int32_t TForm1::slotBeingFixed() const
{
    return SlotBeingFixed;
}

void TForm1::setSlotBeingFixed(std::int32_t slot)
{
    SlotBeingFixed = slot;
}

bool TForm1::isViewOpen() const
{
    return ViewOpen;
}

std::int32_t TForm1::replaceIndex() const
{
    return ReplaceIndex;
}

bool TForm1::isReplaced(int index) const
{
    // A flag is set by N1Click and cleared for the whole set whenever btnViewClick opens the view.
    return ReplacedFlags.at(static_cast<std::size_t>(index)) != 0;
}

// N1Click changes this tile at once, while the set in use follows only at Button4Click.
QImage TForm1::replacementTile(int index) const
{
    return ImageList1.drawOnWhite(index);
}

void TForm1::replacePicture(int index, const QImage &picture)
{
    // Without a set this does nothing. The view's row shows the new image only after the next
    // btnViewClick.
    if (Pictures)
        Pictures->at(static_cast<std::size_t>(index)) = picture;
}

void TForm1::setProgramFolder(const QString &folder)
{
    // pictureFolder() appends "picture" directly, so the separator must end the path: /tmp/a
    // becomes /tmp/a/picture.
    AppDir = QDir::toNativeSeparators(folder + QLatin1Char('/'));
}

bool TForm1::isClosing() const
{
    return Closing;
}

bool TForm1::greetingPending() const
{
    return FirstActivation;
}

void TForm1::skipGreeting()
{
    // FormActivate then returns before state_.greet(), even if its call is already queued.
    FirstActivation = false;
}
