/*
 * Installs archives into a temporary folder and checks that a refused one leaves the files there
 * as they were. The fixture starts from a `res/version` that reads "old"; `install` puts the
 * archive where the installer looks for it and returns the installer's complaint, which is empty
 * on success.
 */
#include "engine/io/package.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devserver/zip_writer.h"
#include "engine/io/files.h"
#include "support/driver.h"

namespace gb {
namespace {

class PackageTest : public testing::Test {
protected:
    PackageTest() { writeFile(folder.path() + "res/version", "old"); }

    /// What was wrong with the archive.
    std::string install(std::string_view archive) const {
        writeFile(installer.archivePath(), archive);
        return installer.install([](std::string_view) { return true; });
    }

    std::string read(const std::string& name) const { return readFile(folder.path() + name).value_or(""); }

    // Declared before `installer`, because members are initialised in this order and the installer
    // is built from its path.
    TempFolder folder;
    const PackageInstaller installer{folder.path(), "res/version"};
    const std::string sound = dev::zipOf({{"res/a", "the first file"}, {"res/version", "new"}});
};

TEST_F(PackageTest, AnArchiveCutOffAnywhereChangesNothing) {
    for (size_t length = 0; length < sound.size(); ++length) {
        EXPECT_NE(install(sound.substr(0, length)), "") << length;
        ASSERT_EQ(read("res/a") + read("res/version"), "old") << length;
    }
    EXPECT_EQ(install(sound), "");
    EXPECT_EQ(read("res/version"), "new");
}

TEST_F(PackageTest, ADamagedByteNeverLeavesDamagedContents) {
    for (size_t at = 0; at < sound.size(); ++at) {
        writeFile(folder.path() + "res/a", "before");
        std::string damaged = sound;
        damaged[at] ^= 0x55;
        // Either outcome is allowed, as a changed byte need not touch the contents. What counts is
        // that `res/a` then holds the old text or the whole new one, never a mixture.
        const bool refused = !install(damaged).empty();
        EXPECT_EQ(read("res/a"), refused ? "before" : "the first file") << at;
    }
}

TEST_F(PackageTest, ANameThatLeavesTheFolderRefusesTheWholeArchive) {
    for (const char* name : {"../b", "res/../../b", "/tmp/b", "res\\..\\b", "C:b"}) {
        // The good entry comes first, so an installer that wrote entries while still checking
        // names would already have replaced the version.
        EXPECT_NE(install(dev::zipOf({{"res/version", "new"}, {name, "x"}})), "") << name;
        EXPECT_EQ(read("res/version"), "old") << name;
    }
}

TEST_F(PackageTest, ALinkRefusesTheWholeArchive) {
    const std::string linked = dev::zipOf({{"res/version", "new"}, {"res/a", "/etc/passwd"}}, {"res/a"});
    EXPECT_NE(install(linked), "");
    EXPECT_EQ(read("res/version"), "old");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path() + "res/a"));
}

}  // namespace
}  // namespace gb
