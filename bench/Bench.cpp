// Prints the table of the README. Every time is the best of a few runs; peers run in turn with us.

#include "lzw/LimpelZiv.h"
#include "tests/support/Giflib.h"
#include "tests/support/Samples.h"
#include "tests/support/TargaBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/User.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr int Runs = 5;
// Longer than any run could take, so the first measured time replaces it.
constexpr double Never = 1e9;

// A failed check ends the whole benchmark: main() catches the exception, prints the text and
// returns 1.
void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

void PrintRow(const QString& work, const QString& target, const QString& measured)
{
    std::printf("| %-50s | %-20s | %-42s |\n", qPrintable(work), qPrintable(target),
                qPrintable(measured));
    // Output to a pipe or a file is buffered in full, so without this a row would not show until
    // much later.
    std::fflush(stdout);
}

double Seconds(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

/// Runs the work, and lowers `best` to its time.
void Time(double& best, const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    best = std::min(best, Seconds(clock));
}

/// Smooth shades with a little grain, four bytes a pixel.
std::string Pixels(int side)
{
    // The fixed seed gives the same pixels in every run of the program, which keeps the figures
    // comparable.
    std::mt19937 random(1);
    std::string pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The wave spans 60 to 180 and the grain adds 0 to 3, so shade + 40 is at most 223 and
            // still fits a byte.
            const int shade = static_cast<int>(120 + 60 * std::sin(x / 90.0) * std::cos(y / 70.0)) +
                              static_cast<int>(random() % 4);
            pixels += Bytes({shade / 2, shade, shade + 40, 255});
        }
    }
    return pixels;
}

void MeasureCoder(const QString& kind, const std::string& content, const char* packingTarget)
{
    // The content has to be a multiple of this, as the GIF gets content.size() / width rows.
    // Pixels(2048) has 2048 x 2048 x 4 bytes, which makes 4096 full rows.
    constexpr int width = 4096;
    double ourPacking = Never, theirPacking = Never, ourUnpacking = Never, theirUnpacking = Never;
    // Both unpack into memory that is already there, so that neither is timed for getting it.
    TMemoryStream ours(std::string(content.size(), '\0'));
    std::string theirs(content.size(), '\0');
    for (int run = 0; run < Runs; ++run) {
        std::string packed, gif;
        Time(ourPacking, [&] { packed = Pack(content); });
        Time(theirPacking, [&] { gif = GiflibPack(content, width); });

        TMemoryStream stream(packed);
        // From here on giflib is given our packed codes in place of its own, so both decoders are
        // timed on the same stream.
        gif = WrapInGif(packed, width, static_cast<int>(content.size() / width));
        // Back to the start, so that the decoder overwrites the bytes that are there. Otherwise a
        // second run would write behind the first and the comparison below would fail.
        ours.Seek(0);
        Time(ourUnpacking, [&] { LzwDecodeToStream(stream, ours, 0); });
        Time(theirUnpacking, [&] { GiflibUnpack(gif, theirs); });
        Require(ours.Bytes() == content && theirs == content, "the coders disagree");
    }
    // Times of 0.05 s for us and 0.06 s for giflib give "1.20 x giflib", so above 1 we are the
    // faster. These parameters hide the streams of the same names.
    const auto result = [&](double ours, double theirs) {
        return QString::asprintf("%.2f x giflib (%.0f MB/s)", theirs / ours,
                                 static_cast<double>(content.size()) / 1e6 / ours);
    };
    PrintRow("LZW unpacking, " + kind, "1.2 x giflib", result(ourUnpacking, theirUnpacking));
    PrintRow("LZW packing, " + kind, packingTarget, result(ourPacking, theirPacking));
}

/// A figure of /proc/self/status, in MB.
double MemoryFigure(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    // Stops behind the wanted label, so that the next read takes its number. If the label is not
    // there, the stream has failed by then, and so does the check below.
    for (std::string word; status >> word && word != name;) {
    }
    double kibibytes = 0;
    Require(static_cast<bool>(status >> kibibytes), "no memory figures");
    // The kernel's "kB" are units of 1024 bytes: 10240 of them are 10.49 MB.
    return kibibytes * 1024 / 1e6;
}

// Times the program through its main window, by clicks and dialogs. Each measurement opens an
// archive of its own as bench.zrv in Dir, so none depends on what another has left open.
class TWindowBench : TUser {
public:
    TWindowBench()
    {
        Form1->show();
        // A hidden widget ignores repaint(), and several timings end in one, so the window must be
        // up first.
        Require(QTest::qWaitForWindowExposed(Form1), "the window does not show");
    }

    void MeasureExtraction()
    {
        constexpr int count = 20'000;
        TTestArchive archive;
        for (int i = 0; i < count; ++i) {
            // This makes 100 folders of 200 files: number 12345 becomes "folder61/12345.script".
            const std::string name =
                "folder" + std::to_string(i / 200) + '/' + std::to_string(i) + ".script";
            const std::string text = ScriptText(8192, i);
            archive.Entries.push_back(PackedEntry(name, text));
            // The same text goes to disk for bsdtar to pack, so that both sides extract equal
            // content.
            Dir.Put("files/" + name, text);
        }
        const QString zip = (Dir / "files.zip").c_str();
        // With -a, bsdtar takes the format from the suffix, here zip.
        Bsdtar({"-a", "-cf", zip, "-C", (Dir / "files").c_str(), "."});
        TimeOpen(archive);

        double ours = Never, theirs = Never;
        for (int run = 0; run < Runs; ++run) {
            // New folders for each run, both in memory, so that the speed of a disk does not enter
            // the comparison.
            const TTempDir ourCopy(Tmpfs), theirCopy(Tmpfs);
            ours = std::min(ours, TimeExtractAll(ourCopy.Path));
            Time(theirs, [&] { Bsdtar({"-xf", zip, "-C", theirCopy.Path.c_str()}); });
            // The condition short-circuits, so the two trees are compared after the first run
            // only.
            Require(run > 0 ||
                        FilesBelow(ourCopy / "bench.zrv.files") == FilesBelow(theirCopy.Path),
                    "the extracted files differ");
        }
        PrintRow("extracting 20,000 packed 8 KB files to tmpfs", "1 x bsdtar",
                 QString::asprintf("%.2f x bsdtar (%.2f s against %.2f s)", theirs / ours, ours,
                                   theirs));
    }

    void MeasureOpening(const char* work, bool ownFolders)
    {
        // Four times the entries should take about four times as long. A step that is quadratic in
        // their number would push the ratio towards 16.
        const double quarter = TimeOpen(ManyEntries(16'384, ownFolders));
        const double whole = TimeOpen(ManyEntries(65'535, ownFolders));
        PrintRow(
            work, "0.5 s; 5 x a quarter",
            QString::asprintf("%.2f s; %.1f x a quarter of the entries", whole, whole / quarter));
    }

    void MeasureListing()
    {
        // Called to open the archive; its time is not wanted here.
        TimeOpen(ManyEntries(65'535, false));
        double best = Never;
        for (int run = 0; run < Runs; ++run) {
            // Moves to another folder and another sort column outside the clock, so that the timed
            // clicks have to list and sort again.
            ClickFolder({});
            ClickColumnTitle(colNum);
            Time(best, [] {
                ClickFolder({"folder"});
                ClickColumnTitle(colFileName);
                Form1->repaint();
            });
            Require(Form1->ListView1->model()->rowCount() == 65'535, "rows are missing");
        }
        PrintRow("listing and sorting 65,535 entries", "0.5 s", QString::asprintf("%.2f s", best));
    }

    void MeasurePreview()
    {
        const std::string picture = TTestTarga{2, 32, 2048, 2048, Pixels(2048)}.Bytes();
        TimeOpen({{StoredEntry("a.tga", picture), PackedEntry("b.tga", picture)}});
        ClickFolder({});
        double best[] = {Never, Never};
        // Even runs click the stored entry in row 0 and odd ones the packed entry in row 1. Each
        // gets five runs, and every click changes the selection.
        for (int run = 0; run < 2 * Runs; ++run) {
            // With the old picture gone, the width checked below can only come from this click.
            Form1->Image1->SetPicture({});
            Time(best[run % 2], [&] {
                Click(Form1->ListView1, Form1->ListView1->model()->index(run % 2, 0));
                Form1->repaint();
            });
            Require(Form1->Image1->Picture().width() == 2048, "no preview");
        }
        PrintRow("previewing a 2048 x 2048 32-bit TGA", "0.2 s",
                 QString::asprintf("%.2f s stored, %.2f s packed", best[0], best[1]));
    }

    void MeasureMemory()
    {
        constexpr std::uint32_t size = 1 << 30;
        TTestArchive archive{
            {PackedEntry("packed", std::string(size, 'x')), StoredEntry("stored", "")}};
        // The record now claims 1 GiB that archive.Bytes() does not supply. Extending the file
        // below adds it as zeros at the end, without building it in memory.
        archive.Entries[1].Packed = archive.Entries[1].Unpacked = size;
        // The archive that is open is the very file about to be overwritten.
        CloseArchive();
        const fs::path path = Dir.Put("bench.zrv", archive.Bytes());
        resize_file(path, file_size(path) + size);
        Open(path);

        // Writing 5 sets VmHWM back to the present resident size. Without that, the peak from
        // building the 1 GiB string would hide the extraction's own. The flush makes a failed
        // write show in the stream's state.
        Require(static_cast<bool>(std::ofstream("/proc/self/clear_refs") << 5 << std::flush),
                "cannot reset the peak of memory");
        const double before = MemoryFigure("VmRSS:");
        TimeExtractAll(Dir.Path);
        // The peak less the size before: 108 MB after 100 MB counts as 8 MB extra.
        const double extra = MemoryFigure("VmHWM:") - before;
        for (const char* name : {"packed", "stored"})
            Require(file_size(Dir / "bench.zrv.files" / name) == size, "bytes are missing");
        PrintRow("extracting 1 GiB entries, packed and stored", "under 16 MB extra",
                 QString::asprintf("%.1f MB extra", extra));
    }

private:
    static constexpr const char* Tmpfs = "/dev/shm";

    static void Bsdtar(const QStringList& arguments)
    {
        // A program that cannot be started or that crashes gives a negative result, so this
        // catches those cases too.
        Require(QProcess::execute("bsdtar", arguments) == 0, "bsdtar failed");
    }

    /// The names come in no order, which is the hard case for the tree and for the sort.
    static TTestArchive ManyEntries(int count, bool ownFolders)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        std::ranges::shuffle(numbers, std::mt19937(1));
        TTestArchive archive;
        for (const int number : numbers) {
            const std::string text = std::to_string(number);
            // Number 7 becomes "folder7/file7" with own folders, and "folder/file7" without.
            archive.Entries.push_back(
                StoredEntry("folder" + (ownFolders ? text : "") + "/file" + text, text));
        }
        return archive;
    }

    /// The clock starts when the chooser is confirmed.
    void ExpectTimedChooser(const QString& title, const fs::path& path)
    {
        // The handler must be in place before the click that brings up the chooser. Entering the
        // path is not timed.
        Expect(title, [this, path](QDialog& chooser) {
            connect(&chooser, &QDialog::accepted, [this] { Clock.start(); });
            Enter(chooser, {path});
        });
    }

    // Leaves the archive open, which the callers that ignore the result rely on. The time includes
    // the repaint of the window.
    double TimeOpen(const TTestArchive& archive)
    {
        CloseArchive();
        const fs::path path = Dir.Put("bench.zrv", archive.Bytes());
        double best = Never;
        for (int run = 0; run < Runs; ++run) {
            ExpectTimedChooser("Open", path);
            Click(Form1->BtnOpen);
            Form1->repaint();
            best = std::min(best, Seconds(Clock));
            // A wrong magic would show as a message, and a short directory as a different count.
            Require(TakeMessages().empty() && DirEntries.size() == archive.Entries.size(),
                    "no open");
        }
        return best;
    }

    double TimeExtractAll(const fs::path& folder)
    {
        double seconds = Never;
        // The clock is read when the closing message comes up, so dismissing it is not counted.
        OnMessage = [&](QDialog&) { seconds = Seconds(Clock); };
        ExpectTimedChooser("Select Folder where Extract Archive bench.zrv", folder);
        Click(Form1->BtnExtrAll);
        // The handler refers to the local `seconds` and must not outlive this call.
        OnMessage = {};
        Require(TakeMessages().at(0).starts_with("done!"), "the extraction failed");
        return seconds;
    }

    // Declared before Forms and so destroyed after it: the folder outlasts the windows that use
    // its files.
    const TTempDir Dir;
    TForms Forms;
    QElapsedTimer Clock;
};

void MeasureAll()
{
    PrintRow("work", "target", "measured");
    PrintRow("---", "---", "---");
    MeasureCoder("text", ScriptText(16 << 20), "0.7 x giflib");
    MeasureCoder("pixels", Pixels(2048), "none");
    MeasureCoder("random bytes", RandomBytes(16 << 20), "0.4 x giflib");

    TWindowBench window;
    window.MeasureExtraction();
    window.MeasureOpening("opening 65,535 entries in one folder", false);
    window.MeasureOpening("opening 65,535 entries, each in its own folder", true);
    window.MeasureListing();
    window.MeasurePreview();
    window.MeasureMemory();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's own dialogs are widgets that the handlers can fill in and confirm, which the platform's
    // dialogs are not.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    TApplication application(argc, argv);
    try {
        MeasureAll();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
        return 1;
    }
}
