// Loading a whole picture set of 44 bitmap files the way the picture folder
// is read: wall time, the bytes read per file, and how far the process's
// peak memory rises over its resident size at the start of each load.
//
// - Hostile: files of under 100 bytes, each declaring the largest picture the
//   reader accepts (32768 x 32768, run-length data that ends at once or
//   after a few moves and runs).
// - Honest: 4000 x 3000 photographs at 24 bits, 36 MB each, read from a warm
//   cache; compared with reading the same files' bytes and nothing else.
// - Wide: 20000 x 100 at 24 bits, 6 MB each, whose shown rows lie 60 KB
//   apart.
// - Run-length: 1500 x 1000 at 8 bits in runs of two pixels, 1.5 MB each,
//   all of whose data must be walked.
//
// Counters: peak_growth_MiB is the largest rise of the peak resident size in
// one load (the first load, which warms the cache, included); file_MiB is
// the size of the largest file, for comparison; read_per_file is the bytes
// the reader took from each file, on average, and os_read_per_file the same
// as the kernel counted them (rchar), against file_bytes, the average file
// size.
// The files (2 GB) are written once to a temporary folder. From a Release
// build: cmake --build build-bench --target bench_bmp_load, then run
// build-bench/bench/bench_bmp_load.
//
// Refusals: a folder whose 00.bmp is no regular file (a FIFO nobody writes
// to, a link to /dev/zero, a folder, a socket), where a set load stops: the
// time and peak rise of the one failed read, the bytes read, and the message
// as the label.
#include "bitmap/BmpReader.h"
#include "runtime/Failure.h"
#include "tests/support/LittleEndian.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSetSize = 44;

// File and info headers with one palette entry (none for 24 bits), then
// `data`.
Bytes bitmapFile(std::int32_t width, std::int32_t height, std::uint16_t bpp, std::uint32_t compression,
                 std::size_t dataSize)
{
    const std::uint32_t colours = bpp <= 8 ? 1 : 0;
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    Bytes b{'B', 'M'};
    put32(b, static_cast<std::uint32_t>(offset + dataSize));
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(width));
    put32(b, static_cast<std::uint32_t>(height));
    put16(b, 1);
    put16(b, bpp);
    put32(b, compression);
    put32(b, static_cast<std::uint32_t>(dataSize));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, colours);
    put32(b, 0);
    if (colours)
        put32(b, 0x00336699);
    return b;
}

Bytes hostileFile(int i)
{
    constexpr std::int32_t kSide = bitmap::kMaxBmpSide;
    Bytes data;
    data.reserve(34); // also spares GCC 12 a false overflow warning on the inserts below
    if (i % 3 == 2) {
        // Moves up and runs, all below the rows that can be shown.
        for (int m = 0; m < 6; ++m)
            data.insert(data.end(), {0, 2, 0, 255});
        data.insert(data.end(), {255, 0, 255, 0, 0, 0, 38, 7});
    }
    data.insert(data.end(), {0, 1});
    Bytes file = bitmapFile(kSide, kSide, i % 2 ? 4 : 8, i % 2 ? 2 : 1, data.size());
    file.insert(file.end(), data.begin(), data.end());
    if (file.size() >= 100)
        throw std::logic_error("a hostile file must stay under 100 bytes");
    return file;
}

Bytes honestFile(int i)
{
    constexpr int kWidth = 4000, kHeight = 3000;
    const std::size_t size = std::size_t{kWidth} * 3 * kHeight;
    Bytes file = bitmapFile(kWidth, kHeight, 24, 0, size);
    const std::size_t start = file.size();
    file.resize(start + size);
    for (std::size_t at = 0; at < size; ++at)
        file[start + at] = static_cast<std::uint8_t>(at * 31 + at / 12000 + static_cast<std::size_t>(i));
    return file;
}

Bytes wideFile(int i)
{
    constexpr int kWidth = 20000, kHeight = 100;
    const std::size_t size = std::size_t{kWidth} * 3 * kHeight;
    Bytes file = bitmapFile(kWidth, kHeight, 24, 0, size);
    const std::size_t start = file.size();
    file.resize(start + size);
    for (std::size_t at = 0; at < size; ++at)
        file[start + at] = static_cast<std::uint8_t>(at * 17 + static_cast<std::size_t>(i));
    return file;
}

Bytes runLengthFile(int i)
{
    constexpr int kWidth = 1500, kHeight = 1000;
    Bytes data;
    data.reserve(std::size_t{kWidth + 2} * kHeight + 2);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; x += 2)
            data.insert(data.end(), {2, static_cast<std::uint8_t>(x / 2 + y + i)});
        data.insert(data.end(), {0, 0});
    }
    data.insert(data.end(), {0, 1});
    Bytes file = bitmapFile(kWidth, kHeight, 8, 1, data.size());
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

class PictureFolder {
public:
    explicit PictureFolder(const std::function<Bytes(int)> &make)
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder");
        for (int i = 0; i < kSetSize; ++i) {
            const Bytes bytes = make(i);
            largest_ = std::max(largest_, bytes.size());
            total_ += bytes.size();
            paths_[i] = dir_.filePath(QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
            std::ofstream out(paths_[i].toStdString(), std::ios::binary);
            out.write(reinterpret_cast<const char *>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    }

    const std::array<QString, kSetSize> &paths() const { return paths_; }
    std::size_t largestFile() const { return largest_; }
    std::size_t totalBytes() const { return total_; }

private:
    QTemporaryDir dir_;
    std::array<QString, kSetSize> paths_;
    std::size_t largest_ = 0;
    std::size_t total_ = 0;
};

long statusKiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

// Sets the peak resident size back to the current one (Linux).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What the kernel has counted as read by this process so far.
long long bytesReadByProcess()
{
    std::ifstream io("/proc/self/io");
    std::string field;
    long long value = 0;
    while (io >> field >> value)
        if (field == "rchar:")
            return value;
    return -1;
}

// Loads a picture set; the bytes it read.
using Load = std::function<qint64(const PictureFolder &)>;

// Runs `load` once per iteration; reports the largest peak rise and the
// bytes read per file.
void measure(benchmark::State &state, const PictureFolder &folder, const Load &load)
{
    resetPeak();
    const long start = statusKiB("VmRSS");
    const long long osBefore = bytesReadByProcess();
    const qint64 read = load(folder); // warms the cache
    const long long osRead = bytesReadByProcess() - osBefore;
    long worstGrowth = statusKiB("VmHWM") - start;
    for (auto _ : state) {
        resetPeak();
        const long before = statusKiB("VmRSS");
        load(folder);
        worstGrowth = std::max(worstGrowth, statusKiB("VmHWM") - before);
    }
    const double growthMiB = static_cast<double>(worstGrowth) / 1024.0;
    state.counters["peak_growth_MiB"] = growthMiB;
    state.counters["file_MiB"] = static_cast<double>(folder.largestFile()) / (1 << 20);
    state.counters["file_bytes"] = static_cast<double>(folder.totalBytes()) / kSetSize;
    state.counters["read_per_file"] = static_cast<double>(read) / kSetSize;
    state.counters["os_read_per_file"] = static_cast<double>(osRead) / kSetSize;
}

// As the set load does: every picture replaced in turn, the set kept.
qint64 loadSet(const PictureFolder &folder)
{
    std::array<QImage, kSetSize> pictures;
    bitmap::BmpFileReader reader;
    for (int i = 0; i < kSetSize; ++i)
        pictures[i] = reader.read(folder.paths()[i]).shown;
    benchmark::DoNotOptimize(pictures);
    return reader.bytesRead();
}

// The bytes only, as cheaply as they come: each file read through one
// reused buffer of 1 MiB.
qint64 readBytes(const PictureFolder &folder)
{
    static std::vector<char> buffer(std::size_t{1} << 20);
    qint64 read = 0;
    for (const QString &path : folder.paths()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw std::runtime_error("cannot open a picture");
        for (qint64 got; (got = file.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0;) {
            read += got;
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    return read;
}

const PictureFolder &hostileFolder()
{
    static const PictureFolder folder(hostileFile);
    return folder;
}

const PictureFolder &honestFolder()
{
    static const PictureFolder folder(honestFile);
    return folder;
}

const PictureFolder &wideFolder()
{
    static const PictureFolder folder(wideFile);
    return folder;
}

const PictureFolder &runLengthFolder()
{
    static const PictureFolder folder(runLengthFile);
    return folder;
}

void BM_LoadHostileSet(benchmark::State &state)
{
    measure(state, hostileFolder(), loadSet);
}

void BM_LoadHonestSet(benchmark::State &state)
{
    measure(state, honestFolder(), loadSet);
}

void BM_ReadHonestBytes(benchmark::State &state)
{
    measure(state, honestFolder(), readBytes);
}

void BM_LoadWideSet(benchmark::State &state)
{
    measure(state, wideFolder(), loadSet);
}

void BM_LoadRunLengthSet(benchmark::State &state)
{
    measure(state, runLengthFolder(), loadSet);
}

// A picture folder whose 00.bmp is no regular file.
class NonRegularFolder {
public:
    enum Kind { Fifo, DevZeroLink, Folder, Socket, kKinds };
    static constexpr const char *kNames[kKinds] = {"fifo", "link to /dev/zero", "folder", "socket"};

    explicit NonRegularFolder(Kind kind) : path_(dir_.filePath(QStringLiteral("00.bmp")))
    {
        const QByteArray path = QFile::encodeName(path_);
        bool made = false;
        switch (kind) {
        case Fifo:
            made = mkfifo(path.constData(), 0600) == 0;
            break;
        case DevZeroLink:
            made = symlink("/dev/zero", path.constData()) == 0;
            break;
        case Folder:
            made = mkdir(path.constData(), 0700) == 0;
            break;
        case Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            made = socket_ >= 0 && static_cast<std::size_t>(path.size()) < sizeof address.sun_path;
            if (made) {
                std::copy(path.begin(), path.end(), address.sun_path);
                made = bind(socket_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
            }
            break;
        }
        case kKinds:
            break;
        }
        if (!dir_.isValid() || !made)
            throw std::runtime_error("cannot make the file to refuse");
    }
    ~NonRegularFolder()
    {
        if (socket_ >= 0)
            close(socket_);
    }
    NonRegularFolder(const NonRegularFolder &) = delete;
    NonRegularFolder &operator=(const NonRegularFolder &) = delete;

    const QString &path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
    int socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
};

void BM_RefuseNonRegular(benchmark::State &state)
{
    const auto kind = static_cast<NonRegularFolder::Kind>(state.range(0));
    const NonRegularFolder folder(kind);
    std::string message;
    long worstGrowth = 0;
    qint64 read = 0;
    long long osRead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        const long before = statusKiB("VmRSS");
        const long long osBefore = bytesReadByProcess();
        state.ResumeTiming();
        bitmap::BmpFileReader reader;
        try {
            reader.read(folder.path());
            message = "(read as a picture)";
        } catch (const runtime::Failure &f) {
            message = f.what();
        }
        state.PauseTiming();
        // The count includes the reading of /proc/self/io itself; that part
        // is the same with every kind.
        osRead += bytesReadByProcess() - osBefore;
        read += reader.bytesRead();
        worstGrowth = std::max(worstGrowth, statusKiB("VmHWM") - before);
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["peak_growth_MiB"] = static_cast<double>(worstGrowth) / 1024.0;
    state.counters["read_per_file"] = static_cast<double>(read) / iterations;
    state.counters["os_read_per_file"] = static_cast<double>(osRead) / iterations;
    state.SetLabel(std::string(NonRegularFolder::kNames[kind]) + ": " + message);
}

} // namespace

BENCHMARK(BM_LoadHostileSet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ReadHonestBytes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);
BENCHMARK(BM_LoadHonestSet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);
BENCHMARK(BM_LoadWideSet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);
BENCHMARK(BM_LoadRunLengthSet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);
BENCHMARK(BM_RefuseNonRegular)
    ->DenseRange(0, NonRegularFolder::kKinds - 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(50);
