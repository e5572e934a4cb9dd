// Writes archive/sample.zrv, for those who want to try the program without the game, and beside
// it contents/, which is what extracting all of it has to give.

#include "platform/FileStream.h"
#include "platform/Text.h"
#include "sample/Pictures.h"
#include "tests/support/ArchiveBuilder.h"
#include "tga/TargaImage.h"

#include <iostream>

namespace {

// Encodes a picture as a Targa file in memory. TTarga takes colour and alpha as two bitmaps, so
// the image is split first. The image must have four bytes per pixel with alpha last, which is how
// the painted ARGB32 pictures lie in memory on a little-endian machine.
std::string Tga(const QImage& image, TImageKind kind, TDepthCode depth)
{
    TTarga targa;
    targa.ImageKind = kind;
    targa.DepthCode = depth;
    targa.Bitmap.SetSize(image.width(), image.height());
    targa.AlphaBitmap.SetSize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Copies whole pixels of four bytes, so the target rows must have four bytes per pixel as
        // well. The alpha byte comes along as the fourth.
        std::copy_n(image.constScanLine(y), 4 * image.width(), targa.Bitmap.ScanLine(y));
        // Alpha goes into the first byte of each pixel: for x = 2, byte 11 of the image's row
        // becomes byte 8 of the alpha row.
        for (int x = 0; x < image.width(); ++x)
            targa.AlphaBitmap.ScanLine(y)[4 * x] = image.constScanLine(y)[4 * x + 3];
    }
    TMemoryStream file;
    targa.SaveToStream(file);
    return file.TakeBytes();
}

// Every line gets a CR LF, the last one included: "a" and "b" give "a\r\nb\r\n".
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

std::string KeeperScript()
{
    // The byte E9 is an e with an acute accent in the archive's code page. Written as an escape,
    // it does not depend on the encoding of the source. The space behind it matters, as a
    // hexadecimal escape would swallow any hex digit that followed.
    return Lines({
        "// The lighthouse keeper, who asks the player for lamp oil.",
        "#include \"items.h\"",
        "",
        "function OnTalk(player, keeper)",
        "    if player.Has(ITEM_LAMP_OIL) then",
        "        keeper.Say(\"Oil at last! The boats will find their way tonight.\");",
        "        player.Take(ITEM_LAMP_OIL);",
        "        player.Give(ITEM_BRASS_SHIELD);",
        "    else",
        "        keeper.Say(\"The lamp is dry, and the boats are still out.\");",
        "        keeper.Say(\"The caf\xE9 on the quay may have some oil to spare.\");",
        "    end",
        "end",
        "",
        "function OnDusk(player, keeper)",
        "    if player.Has(ITEM_BRASS_SHIELD) then",
        "        keeper.MoveTo(\"lamp room\");",
        "    else",
        "        keeper.MoveTo(\"quay\");",
        "    end",
        "end",
    });
}

// Chooses between StoredEntry() and PackedEntry() in WriteSample().
enum TEntryForm { Stored, Packed };

// SampleFiles() fills the fields by position and WriteSample() unpacks them the same way, so their
// order must stay in step with both.
struct TSampleFile {
    TEntryForm Form;
    std::string Name;
    std::string Content;
};

// The list goes into the archive in this order. Between them the files cover both entry forms,
// Targa pictures of 16, 24 and 32 bits, a run-length encoded one, and a name with a byte beyond
// ASCII.
std::vector<TSampleFile> SampleFiles()
{
    // One scene in three pairs of colours, the sky's top first and then its horizon.
    const QImage dusk = Harbour({44, 38, 96}, {255, 150, 92});
    const QImage dawn = Harbour({46, 96, 150}, {255, 214, 170});
    const QImage night = Harbour({14, 22, 56}, {70, 100, 160});
    return {
        {Stored, "ReadMe.script",
         Lines({"// Rendlow's sample archive. No game reads it.",
                "// Look into the folders, and click on a file."})},
        {Packed, "Art/Scenes/Harbour_Dusk.tga", Tga(dusk, ikTrueColor, dc24bit)},
        {Packed, "Art/Scenes/Harbour_Dawn.tga", Tga(dawn, ikTrueColor, dc32bit)},
        {Stored, "Art/Scenes/Harbour_Night.tga", Tga(night, ikTrueColorRLE, dc24bit)},
        {Packed, "Art/Textures/Brick.tga", Tga(Bricks({178, 88, 62}), ikTrueColor, dc24bit)},
        {Stored, "Art/Textures/Slate.tga", Tga(Bricks({112, 126, 140}), ikTrueColor, dc16bit)},
        {Packed, "Art/Icons/Shield_Red.tga", Tga(Shield({170, 36, 44}), ikTrueColor, dc32bit)},
        {Stored, "Art/Icons/Shield_Blue.tga", Tga(Shield({36, 84, 170}), ikTrueColor, dc32bit)},
        {Packed, "Scripts/Quests/Keeper.script", KeeperScript()},
        {Stored, "Scripts/Items.h",
         Lines({"#define ITEM_LAMP_OIL 1", "#define ITEM_BRASS_SHIELD 2"})},
        {Stored, "Scripts/Caf\xE9.tpl", Lines({"name = \"The Dry Lamp\"", "sells = lamp oil"})},
        {Packed, "Maps/Harbour.map", std::string(4096, '~') + std::string(4096, '#')},
    };
}

void Save(const std::filesystem::path& path, const std::string& bytes)
{
    // Does nothing for folders that exist already, so each file can simply ask for its own.
    create_directories(path.parent_path());
    SaveBytes(path, bytes);
}

void WriteSample(const std::filesystem::path& folder)
{
    TTestArchive archive;
    // Files of an earlier run would otherwise stay behind, and the folder would no longer match
    // the archive. All that is in FOLDER/contents is lost.
    remove_all(folder / "contents");
    for (const auto& [form, name, content] : SampleFiles()) {
        archive.Entries.push_back(form == Packed ? PackedEntry(name, content)
                                                 : StoredEntry(name, content));
        // The archive keeps the name as it is listed, while the file on disk gets it in lower
        // case. Lowering comes first, as it works on code page bytes; FromCodePage() then gives
        // characters that a path can convert for the host. "Scripts/Caf\xE9.tpl" ends up in
        // contents/scripts, with its accented letter intact.
        Save(folder / "contents" / FromCodePage(LowerCase(name)), content);
    }
    // The archive is written last, so an error on the way leaves contents/ without a new archive
    // beside it.
    Save(folder / "archive" / "sample.zrv", archive.Bytes());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The folder is the only argument. A wrong count takes the same way out as a failed write:
        // a message on the error stream and exit code 1.
        if (argc != 2)
            throw TError("Usage: make_sample FOLDER");
        WriteSample(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
