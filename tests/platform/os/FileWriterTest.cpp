/*
 * Checks the file writers: which names they accept, and how writing replaces earlier content, in
 * memory and on disk. A name must be a single plain component, and a refused one yields a failed
 * FileWriteResult and no file. The memory writer keeps its files for inspection, which lets name
 * handling be tested without a disk, while the disk test works in a temporary folder of its own.
 */
#include "platform/os/DiskFileWriter.h"
#include "platform/os/MemoryFileWriter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Platform
{
namespace
{
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A file that can't be opened reads as an empty string, so a missing file shows up as a failed
// comparison. Binary mode keeps the bytes unchanged.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FileWriter, AcceptsOnlyPlainNamesInsideTheFolder)
{
    struct Case
    {
        std::string Name;
        bool IsSafe;
    };
    // The backslash is refused on platforms where it is an ordinary character too. The name with a
    // NUL needs its explicit length of 3, or the string would end after "a". MaxNameBytes itself
    // is still allowed.
    const Case cases[] = {
        {"Cannon_01.png", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"..\\x", false},
        {"x..png", false},  // any ".." is refused, not only whole components
        {std::string("a\0b", 3), false},
        {std::string(FileWriter::MaxNameBytes, 'a'), true},
        {std::string(FileWriter::MaxNameBytes + 1, 'a'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileWriter::IsSafeFileName(c.Name), c.IsSafe) << c.Name;
}

TEST(FileWriter, RefusedNamesWriteNothing)
{
    MemoryFileWriter writer;
    const std::vector<std::uint8_t> bytes = Bytes("png");
    for (const char* name : {"../x", "a/b"})
    {
        const FileWriteResult result = writer.WriteFile("out", name, bytes);
        EXPECT_FALSE(result.IsOk) << name;
        EXPECT_NE(result.Error.find("Refused file name"), std::string::npos);
    }
    EXPECT_TRUE(writer.Files().empty());
}

TEST(FileWriter, MemoryTwinReplacesByFolderAndName)
{
    MemoryFileWriter writer;
    ASSERT_TRUE(writer.WriteFile("out", "a.png", Bytes("first")).IsOk);
    // "out" and "out/" must lead to the same entry, so the folder is normalised before it serves
    // as a key.
    ASSERT_TRUE(writer.WriteFile("out/", "a.png", Bytes("second")).IsOk);
    ASSERT_EQ(writer.Files().size(), 1u);
    ASSERT_NE(writer.Find("out", "a.png"), nullptr);
    EXPECT_EQ(*writer.Find("out", "a.png"), Bytes("second"));
    EXPECT_EQ(writer.Find("other", "a.png"), nullptr);
}

TEST(FileWriter, DiskWriterCreatesTheFolderAndReplacesTheFile)
{
    // The process id keeps parallel runs apart, and clearing the folder first removes what an
    // earlier run with the same id may have left.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("orbburst-writer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const std::filesystem::path folder = root / "thumbnails" / "cannons";
    DiskFileWriter writer;

    ASSERT_TRUE(writer.WriteFile(folder, "a.png", Bytes("first version")).IsOk);
    // The second content is shorter (6 bytes against 13), so any tail of the first version left in
    // the file would show in the comparison below.
    ASSERT_TRUE(writer.WriteFile(folder, "a.png", Bytes("second")).IsOk);
    EXPECT_EQ(ReadFile(folder / "a.png"), "second");
    // Only the file itself is left behind, no temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);

    EXPECT_FALSE(writer.WriteFile(folder, "../escape.png", Bytes("x")).IsOk);
    // This is where "../escape.png" would land if the name were simply joined to the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.png"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Platform
