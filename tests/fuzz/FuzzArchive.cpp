/*
 * Opens arbitrary bytes as an archive and extracts every entry. Read errors are expected from
 * damaged input. Other exceptions escape and stop the fuzzer, as does a name that fails the checks
 * in ExtractEntry.
 */
#include "archive/UZorvfile.h"
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

namespace {

struct : TReporter {
    void ProgressStep() override {}
    void SetStatusText(const std::string&) override {}
    void ProcessMessages() override {}
    void ShowMessage(const std::string&) override {}
} Silent;

void ExtractEntry(std::int32_t entry, const std::filesystem::path& output)
{
    const std::filesystem::path name = DiskName(DirEntries[entry].FileName);
    // The name must stay within one folder, and the numbered name must lead back to the same
    // entry.
    if (name == ".." || name != name.filename() || EntryIndexFromName(NumberedName(entry)) != entry)
        std::abort();
    try {
        ExtractToFile(entry, output);
    } catch (const TReadError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const TTempDir dir("/dev/shm");
    Reporter = &Silent;
    OpenArchive(dir.Put("archive", {data, size}));
    try {
        if (ReadDirectory()) {
            for (std::int32_t entry = 0; entry <= LastEntry; ++entry)
                ExtractEntry(entry, dir / "entry");
        }
    } catch (const TReadError&) {
    }
    CloseArchive();
    return 0;
}
