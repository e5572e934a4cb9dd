/*
 * Lets a test act as the module's reporter: the constructor puts it in Reporter, and the callbacks
 * gather messages and progress. Open writes bytes to game.zrv and goes on to OpenFile, which
 * empties the list and reads the directory. List and ListNew then fill the shared SubList and
 * DirEntries that the rewrites work from.
 */
#pragma once

#include "archive/UZorvfile.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/Errors.h"
#include "tests/support/Samples.h"
#include "tests/support/TempDir.h"

using TTexts = std::vector<std::string>;

/// Opens archives in a folder of its own, and records what the module reports.
class Archive : public testing::Test, TReporter {
protected:
    Archive() { Reporter = this; }
    ~Archive() override { CloseArchive(); }

    bool OpenFile(const std::filesystem::path& path)
    {
        CloseArchive();
        SubCount = 0;
        OpenArchive(path);
        return ReadDirectory();
    }

    bool Open(const std::string& bytes)
    {
        // OpenFile would close the old archive too late: game.zrv cannot be created anew while it
        // is open.
        CloseArchive();
        return OpenFile(Dir.Put("game.zrv", bytes));
    }

    bool Open(const TTestArchive& archive) { return Open(archive.Bytes()); }

    /// Through ArcStream, as nothing else can read the file while it is open.
    static std::string OpenBytes()
    {
        ArcStream->Seek(0);
        return ArcStream->ReadUpTo(1 << 20);
    }

    std::string Extracted(int entry) const
    {
        ExtractToFile(entry, Dir / "out");
        return FileBytes(Dir / "out");
    }

    static void List(int entry, const std::filesystem::path& path)
    {
        // Drops what lies beyond SubCount, so setting SubCount to 0 is enough to start a new list.
        SubList.resize(SubCount++);
        SubList.push_back({entry, path});
    }

    static void ListNew(const std::string& name, const std::filesystem::path& path)
    {
        // LastEntry goes up first, so that it is the index of the record just added.
        DirEntries.push_back(NewEntryRecord(++LastEntry, name));
        List(LastEntry, path);
    }

    const TTempDir Dir;
    TTexts Messages;
    std::string Progress;
    std::function<void()> OnPump = [] {};

private:
    void ProgressStep() override { Progress += '+'; }
    void SetStatusText(const std::string& text) override { Progress += text; }
    void ProcessMessages() override
    {
        Progress += ' ';
        OnPump();
    }
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
};
