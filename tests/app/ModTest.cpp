/*
 * Drives the replace and append dialogs and checks their lists, their warnings and the bytes of
 * the new archive that they write beside the open one. Replacing and Appending bring up a dialog
 * and run the given steps inside it, so AddFiles and AddFolder make sense only within those steps.
 * Replacing matches a file to an entry by the number before the underscore and the name after it,
 * while appending numbers new entries on from the archive's last.
 */
#include "tests/app/WindowFixture.h"

#include <QInputDialog>

namespace {

using TPaths = std::vector<std::filesystem::path>;

class Modding : public Windows {
protected:
    void Replacing(const std::function<void()>& work)
    {
        // The steps run while Click is still waiting for the dialog, so the reference to work
        // stays valid.
        Expect("Add files to replace", [&](QDialog&) { work(); });
        Click(Form1->BtnReplace);
    }

    void AddFiles(const TPaths& files)
    {
        ExpectChooser("Open", files);
        Click(FrmAdd->BtnAdd);
    }

    void Appending(const std::function<void()>& work)
    {
        Expect("Append New Files", [&](QDialog&) { work(); });
        Click(Form1->BitBtn1);
    }

    /// Without a base folder, the input box is cancelled.
    void AddFolder(const std::filesystem::path& folder, const std::optional<QString>& base)
    {
        ExpectChooser("Select directory containing files to add", {folder});
        Expect("Select Base folder", [=](QDialog& box) {
            // A cancelled box still gets a text, which would show up in the list if the program
            // took it.
            static_cast<QInputDialog&>(box).setTextValue(base.value_or("not taken"));
            QTest::keyClick(&box, base ? Qt::Key_Return : Qt::Key_Escape);
        });
        Click(FrmAppend->BtnAdd);
    }

    std::string Done(const char* name) const
    {
        return "Done!, file " + PathText(Dir / name) + " created!, rename and test it!";
    }

    static std::string Warning(const std::string& name)
    {
        return "Warning!! invalid name for " + name + " , file skipped!";
    }
};

} // namespace

TEST_F(Modding, TheRoundTrip)
{
    const std::string script = ScriptText(20'000);
    const std::string edited = script + "// edited";
    const std::string noise = RandomBytes(3000);
    const TTestArchive game{
        {StoredEntry("Noise", noise), PackedEntry("Data/Caf\xE9.script", script)}};
    OpenNew(game);
    // The index in front of each extracted name is what lets the replace dialog find the entry:
    // 1_café.script belongs to entry 1.
    Click(Form1->CheckBox1);
    ExtractAll();
    EXPECT_TRUE(SawExtracted(2));

    const auto extracted = Out / u"game.zrv.files/data/1_café.script";
    ASSERT_EQ(FileBytes(extracted), script);
    SaveBytes(extracted, edited);
    // Unlike after an extraction, the window is still busy and disabled while the message shows.
    OnMessage = [](QDialog&) { EXPECT_EQ(State(), "busy progress disabled"); };
    Replacing([&] {
        AddFiles({extracted});
        Click(FrmAdd->BtnComp);
    });
    EXPECT_EQ(TakeMessage(), Done("_game.zrv"));

    Open(Dir / "_game.zrv");
    Dir.Put(u"mod/Épée.H", script);
    Dir.Put("mod/nodot", noise);
    Appending([&] {
        AddFolder(Dir / "mod", "Mods\\Été");
        const QString folder = PathToText(Dir / "mod");
        EXPECT_EQ(Rows(FrmAppend->LV1, 5),
                  "1|2|Mods\\Été|" + folder + "|nodot 2|3|Mods\\Été|" + folder + "|Épée.H");
        Click(FrmAppend->BtnComp);
    });
    EXPECT_EQ(TakeMessage(), Done("NEW__game.zrv"));
    // Two entries were there and two are new.
    EXPECT_EQ(Form1->StatusPanel1->Text(), "4/4");
    EXPECT_EQ(State(), "open commands");
    OnMessage = {};

    Open(Dir / "NEW__game.zrv");
    ExtractAll();
    EXPECT_TRUE(SawExtracted(4));
    // Only ASCII letters are lowered: Mods\Été comes out as mods/Été, and Épée.H as Épée.h.
    EXPECT_TRUE(FilesBelow(Out / "NEW__game.zrv.files") == (TFiles{{"0_noise", noise},
                                                                   {"data/1_café.script", edited},
                                                                   {"mods/Été/2_nodot", noise},
                                                                   {"mods/Été/3_Épée.h", script}}));
    EXPECT_TRUE(FileBytes(Dir / "game.zrv") == game.Bytes());
}

TEST_F(Modding, TheReplaceListIsInEntryOrderWithOneRowForEachEntry)
{
    // All 101 entries share one name, so the number alone tells 0_a to 100_a apart.
    OpenNew({std::vector(101, StoredEntry("dir/a", ""))});
    const auto row = [&](int entry, const char* name) {
        return QString::number(entry) + '|' + PathToText(Dir / name);
    };
    Replacing([&] {
        AddFiles({Dir.Put("100_A", ""), Dir.Put("5_B", ""), Dir.Put("9_a", ""), Dir.Put(u"6_Ж", ""),
                  Dir.Put("10_a", "")});
        // 09_a also means entry 9, so this row takes the place of 9_a.
        AddFiles({Dir.Put("1_other/09_a", "")});
        Expect("Open", Cancel);
        Click(FrmAdd->BtnAdd);
        Click(FrmAdd->Button1);
        Click(FrmAdd->Btnclose);
    });
    TTexts warnings = TakeMessages();
    std::ranges::sort(warnings);
    EXPECT_EQ(warnings, (TTexts{Warning("5_b"), Warning("6_Ж")}));

    Replacing([&] {
        // The list has outlived the closing of the dialog. It is sorted by number: as text, 10 and
        // 100 would come before 9.
        EXPECT_EQ(Rows(FrmAdd->ListView1, 2),
                  row(9, "1_other/09_a") + ' ' + row(10, "10_a") + ' ' + row(100, "100_A"));
        Click(FrmAdd->ListView1, FrmAdd->ListView1->model()->index(1, 0));
        Click(FrmAdd->Button1);
        // The first click removed the selected row of entry 10. With nothing selected any more,
        // this one removes nothing.
        Click(FrmAdd->Button1);
        QTest::keyClick(FrmAdd, Qt::Key_Return);
        EXPECT_EQ(Rows(FrmAdd->ListView1, 1), "9 100");
        Click(FrmAdd->Button2);
        Click(FrmAdd->BtnComp);
    });
    EXPECT_EQ(TakeMessage(), "Attention, no files to replace");
}

TEST_F(Modding, ATypedPathIsChosenAndNotAFolderThatItPassesThrough)
{
    OpenNew({{StoredEntry("a", "")}});
    // Qt loses track of the folder "0" because it has the same row number as "mod".
    const auto mod = Dir / "in/mod";
    const auto typing = [&](const std::filesystem::path& path) {
        // The path has to be copied, since the caller's temporary may be gone when the chooser
        // appears.
        return [=](QDialog& chooser) {
            static_cast<QFileDialog&>(chooser).setDirectory(PathToText(mod));
            Enter(chooser, {path}, Keys::OneByOne);
        };
    };
    const auto file = Dir.Put(mod / "0_a", "");
    Dir.Put(mod / "0/wrong", "");
    Dir.Put(mod / "007/right", "");
    // On the way to 007 the typed text passes through the existing folder 0.
    for (const char* typed : {"007", "007/"}) {
        Appending([&] {
            Expect("Select directory containing files to add", typing(mod / typed));
            Expect("Select Base folder", Cancel);
            Click(FrmAppend->BtnAdd);
            const QString folder = PathToText(mod / "007");
            EXPECT_EQ(Rows(FrmAppend->LV1, 5), "1|1|" + folder + '|' + folder + "|right");
            Cancel(*FrmAppend);
        });
    }
    Replacing([&] {
        Expect("Open", typing(file));
        Click(FrmAdd->BtnAdd);
        EXPECT_EQ(Rows(FrmAdd->ListView1, 2), "0|" + PathToText(file));
        Cancel(*FrmAdd);
    });
}

TEST_F(Modding, RowsFromAnotherArchiveAreLookedUpAgain)
{
    OpenNew({{StoredEntry("a", "old"), StoredEntry("b", "old"), StoredEntry("c", "old")}});
    Replacing([&] {
        AddFiles({Dir.Put("0_a", "new"), Dir.Put("1_b", "new"), Dir.Put("2_c", "new")});
        Cancel(*FrmAdd);
    });
    EXPECT_EQ(FrmAdd->result(), mrCancel);

    OpenNew({{StoredEntry("unrelated", "old"), StoredEntry("b", "old")}}, "other.zrv");
    // In the new archive entry 0 has another name and there is no entry 2, so of the three kept
    // rows just 1_b is replaced.
    Replacing([] { Click(FrmAdd->BtnComp); });
    EXPECT_EQ(TakeMessages(), (TTexts{Warning("0_a"), Warning("2_c"), Done("_other.zrv")}));
    EXPECT_EQ(FileBytes(Dir / "_other.zrv"),
              (TTestArchive{{StoredEntry("unrelated", "old"), StoredEntry("b", "new")}}.Bytes()));

    Replacing([] { FrmAdd->windowHandle()->close(); });
    EXPECT_EQ(FrmAdd->result(), mrCancel);
    EXPECT_EQ(Rows(FrmAdd->ListView1, 1), "");
}

TEST_F(Modding, TheAppendListNumbersOnAndIsForgottenOnClosing)
{
    OpenNew({{StoredEntry("a", "")}});
    Dir.Put("mod/file", "");
    Appending([&] {
        // An empty base is taken as it is, while a cancelled box puts the folder's own path there.
        AddFolder(Dir / "mod", "");
        AddFolder(Dir / "mod", std::nullopt);
        EXPECT_EQ(Rows(FrmAppend->LV1, 3), "1|1| 2|2|" + PathToText(Dir / "mod"));
        Click(FrmAppend->Button2);
        // A cancelled chooser must not go on to ask for a base folder.
        Expect("Select directory containing files to add", Cancel);
        Click(FrmAppend->BtnAdd);
        AddFolder(Dir / "mod", "x");
        EXPECT_EQ(Rows(FrmAppend->LV1, 3), "1|1|x");
        Cancel(*FrmAppend);
    });
    EXPECT_EQ(DirEntries.size(), 1u);
    Appending([] { Click(FrmAppend->BtnComp); });
    EXPECT_EQ(TakeMessage(), "Attention, no files to replace");
}

TEST_F(Modding, FilesThatNoArchiveCanHoldAreRefusedInOneMessage)
{
    OpenNew({std::vector(65'533, StoredEntry("", ""))});
    for (const char16_t* name : {u"a", u"bb", u"ccc", u"d", u"Ж"})
        Dir.Put(std::filesystem::path("mod") / name, "");
    Dir.Put("mod/\xFF", ""); // Not even UTF-8.
    Appending([&] {
        // The 65,533 entries leave room for two. The base takes 252 bytes and its backslash one:
        // bb makes 255 and fits, ccc makes 256 and is too long, and d would be entry number
        // 65,536.
        AddFolder(Dir / "mod", QString(252, u'é'));
        EXPECT_EQ(Rows(FrmAppend->LV1, 2), "1|65533 2|65534");
        Click(FrmAppend->BtnComp);
    });
    EXPECT_EQ(TakeMessages(),
              (TTexts{"These files were left out.\n\n"
                      "An archive holds no more than 65,535 entries:\nd\n\n"
                      "The name in the archive cannot be written in Windows-1252:\nЖ\n\uFFFD\n\n"
                      "The name in the archive would be longer than 255 bytes:\nccc",
                      Done("NEW_game.zrv")}));
    Open(Dir / "NEW_game.zrv");
    EXPECT_EQ(DirEntries.at(65'534).Name, std::string(252, '\xE9') + "\\bb");
}

TEST_F(Modding, AFileThatHasVanishedIsAnErrorAndTheNextAppendIsRight)
{
    OpenNew({});
    const auto vanishing = Dir.Put("mod/a", "");
    Dir.Put("mod/B", "kept");
    OnMessage = [](QDialog&) { EXPECT_EQ(State(), "open commands"); };
    Appending([&] {
        AddFolder(Dir / "mod", "x");
        // The file goes after it was listed, so it is the writing of the archive that fails.
        remove(vanishing);
        Click(FrmAppend->BtnComp);
    });
    EXPECT_TRUE(SawFileError("open", vanishing));

    // A successful append shows its message while still busy, so the check for an idle window has
    // to go.
    OnMessage = {};
    Appending([&] {
        AddFolder(Dir / "mod", "x");
        Click(FrmAppend->BtnComp);
    });
    EXPECT_EQ(TakeMessage(), Done("NEW_game.zrv"));
    // The failed attempt has left nothing behind in the list or the archive: B is the only entry.
    EXPECT_EQ(FileBytes(Dir / "NEW_game.zrv"), TTestArchive{{StoredEntry("x\\B", "kept")}}.Bytes());
}
