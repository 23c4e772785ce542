// Saves on disks of their own, as root may mount them: one filled to leave ever less room, one on
// which no file has a second name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "form_texts.h"
#include "test_folder.h"
#include "window_driver.h"
#include "save_trials.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;

// A disk of its own, as root may mount one, filled to leave ever more room for the save: every
// save that cannot finish says so and leaves the file, its mode and its second name as they were.
class FullDisk {
 public:
  explicit FullDisk(const std::string& folder) : folder_(folder) {
    mounted_ = HostShell("mount -t tmpfs -o size=16m paxtrim-full '" + Host(folder) + "' && touch '" + Host(folder) +
                         "/.mounted'") &&
               FileExists(folder + "\\.mounted");
  }
  ~FullDisk() {
    if (mounted_) HostShell("umount '" + Host(folder_) + "'");
  }
  bool Mounted() const { return mounted_; }
  // Fills the disk to leave `room` bytes.
  bool Leave(std::size_t room) const {
    return HostShell("rm -f '" + Host(folder_) + "/filler'; avail=$(df --output=avail -B1 '" + Host(folder_) +
                     "' | tail -1); head -c $((avail - " + std::to_string(room) + ")) /dev/zero > '" + Host(folder_) +
                     "/filler'; true");
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

TEST(FullDisk, ASaveThatDoesNotFitSaysSoAndLeavesEverythingAsItWas) {
  const std::string disk = EmptyHostFolder("full_disk");
  const FullDisk full(disk);
  if (!full.Mounted()) GTEST_SKIP() << "no disk of its own could be mounted (the tests do not run as root)";
  // 200 bytes short of a page boundary, so that the saved file needs one page more than the old.
  constexpr std::size_t kPage = 4096;
  std::string original = ToolSection("pweight1=170\r\n");
  while (original.size() < (2u << 20) - 400) original += "[fltsim.x]\r\ntitle = Halvard H-4 livery\r\n\r\n";
  original += "; " + std::string((2u << 20) - 200 - original.size() - 4, 'x') + "\r\n";
  ASSERT_EQ(original.size(), (2u << 20) - 200);
  std::size_t saved = 0;
  {
    const std::string solo = EmptyHostFolder("full_disk_solo");
    WriteFile(ConfigIn(solo), original);
    Session session(solo);
    MoveNoseAndSave(session);
    saved = ReadFile(ConfigIn(solo)).size();
  }
  const std::size_t pages = (saved + kPage - 1) / kPage;
  ASSERT_EQ(pages, (original.size() + kPage - 1) / kPage + 1);

  for (const bool secondName : {false, true}) {
    // No room, half the new file's, a page short of it, just the new file's (the old file, taking
    // the new bytes, then wants one page more), a page more, and room for all.
    for (const std::size_t room : {std::size_t{0}, pages / 2 * kPage, (pages - 1) * kPage, pages * kPage,
                                   (pages + 1) * kPage, (2 * pages + 16) * kPage}) {
      SCOPED_TRACE(testing::Message() << (secondName ? "second name" : "one name") << ", room " << room);
      const std::string folder = disk + "\\aircraft";
      ASSERT_TRUE(HostShell("rm -rf '" + Host(folder) + "' '" + Host(disk) + "/staging' '" + Host(disk) +
                            "/filler'; mkdir '" + Host(folder) + "' '" + Host(disk) + "/staging'"));
      WriteFile(ConfigIn(folder), original);
      ASSERT_TRUE(HostShell("chmod 640 '" + Host(ConfigIn(folder)) + "'"));
      if (secondName) {
        ASSERT_TRUE(HostShell("ln '" + Host(ConfigIn(folder)) + "' '" + Host(disk) + "/staging/Aircraft.cfg'"));
      }
      const std::string stat = HostStat(ConfigIn(folder));
      ASSERT_TRUE(full.Leave(room));
      Session session(folder);
      StartSave(session);
      const MessageBoxContents box = DismissMessageBox(session);
      const std::string after = ReadFile(ConfigIn(folder));
      const bool fits = room > pages * kPage || (secondName && room == pages * kPage);
      if (room >= (2 * pages + 16) * kPage) {
        EXPECT_EQ(box.text, texts::kFinishMessage);
      }
      if (room < pages * kPage || (!secondName && room == pages * kPage)) {
        EXPECT_EQ(box.text, "Unable to write to " + ConfigIn(folder) + ".");
      }
      if (box.text == texts::kFinishMessage) {
        EXPECT_TRUE(fits);
        EXPECT_THAT(after, HasSubstr("pweight13=1"));
        EXPECT_TRUE(session.WaitForExit());
      } else {
        EXPECT_EQ(after, original);
        EXPECT_TRUE(session.Running());
      }
      if (secondName) {
        EXPECT_EQ(ReadFile(disk + "\\staging\\Aircraft.cfg"), original);
      } else {
        EXPECT_EQ(HostStat(ConfigIn(folder)), stat);
      }
      EXPECT_EQ(Entries(folder), kJustTheFile);
    }
  }
}

// A disk on which no file has a second name, as FAT32, exFAT and network shares are: an exFAT
// image through FUSE, as root may mount one.
class NoHardLinksDisk {
 public:
  explicit NoHardLinksDisk(const std::string& folder) : folder_(folder) {
    const std::string at = "'" + Host(folder) + "'";
    const std::string image = "'" + Host(folder) + ".img'";
    mounted_ =
        HostShell("command -v mkfs.exfat mount.exfat-fuse >/dev/null && rm -f " + image + " && truncate -s 256M " +
                  image + " && mkfs.exfat " + image + " >/dev/null && losetup -f --show " + image + " > " + image +
                  ".loop && mount.exfat-fuse $(cat " + image + ".loop) " + at + " && touch " + at +
                  "/.mounted && ! ln " + at + "/.mounted " + at + "/.linked") &&
        FileExists(folder + "\\.mounted");
  }
  ~NoHardLinksDisk() {
    const std::string image = "'" + Host(folder_) + ".img'";
    HostShell("umount '" + Host(folder_) + "'; losetup -d $(cat " + image + ".loop); rm -f " + image + " " + image +
              ".loop; true");
  }
  bool Mounted() const { return mounted_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

TEST(NoHardLinks, ASaveIsWholeInPlaceAndLeavesNothingBeside) {
  const NoHardLinksDisk disk(EmptyHostFolder("no_links_disk"));
  if (!disk.Mounted()) GTEST_SKIP() << "no disk without hard links could be mounted (the tests do not run as root)";
  const std::string folder = EmptyFolderOn(disk.Folder(), "aircraft");
  const std::string original = ToolSection("pweight1=170\r\n") + "[fltsim.0]\r\ntitle = Halvard H-4\r\n";
  WriteFile(ConfigIn(folder), original);
  const std::string stat = HostStat(ConfigIn(folder));
  Session session(folder);
  MoveNoseAndSave(session);
  const std::string after = ReadFile(ConfigIn(folder));
  EXPECT_THAT(after, HasSubstr("pweight13=1"));
  EXPECT_THAT(after, HasSubstr("[fltsim.0]\r\ntitle = Halvard H-4\r\n"));
  EXPECT_EQ(HostStat(ConfigIn(folder)), stat);
  EXPECT_EQ(Entries(folder), kJustTheFile);
}

TEST(NoHardLinks, TheFileIsWholeWhereverTheSaveDies) {
  const NoHardLinksDisk disk(EmptyHostFolder("no_links_kills"));
  if (!disk.Mounted()) GTEST_SKIP() << "no disk without hard links could be mounted (the tests do not run as root)";
  KillAcrossTheSave(false, {SavePhase::kBeforeTheSaveFile, SavePhase::kWhileItIsWritten, SavePhase::kAtTheRename},
                    disk.Folder());
}

}  // namespace
}  // namespace paxtrim::window_test
