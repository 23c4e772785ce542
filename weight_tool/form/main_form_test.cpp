/*
 * Runs the weight tool without a window: a test puts a configuration file in a temporary folder,
 * activates the form under a fixed clock, clicks seats or moves sliders, then saves. Results are
 * read from the captions, from what the desktop recorded (error boxes, questions, finish messages,
 * closing) and from the file on disk. The file has to be in place before the first activation,
 * because later activations do not load it. Weights appear as whole pounds, with kilograms cut
 * toward zero, so 176 lb reads as 79 kg.
 */
#include "main_form.h"

#include <gtest/gtest.h>

#include "aircraft_file.h"
#include "headless_form.h"
#include "ini_read_back.h"
#include "test_folder.h"

namespace paxtrim {
namespace {

constexpr UtcTimeOfDay kNoon{12, 0, 0, 5};   // draws 176 lb
constexpr UtcTimeOfDay kHeavy{0, 0, 0, 95};  // draws 199 lb

// Builds only the tool's own section. Keys count from 1 while seats and sliders count from 0:
// pweight1 to pweight12 are seats 0 to 11, and pweight13 to pweight16 are sliders 0 to 3. Values
// are text, so a test controls exactly what stands in the file.
std::string ToolSection(std::initializer_list<std::pair<int, const char*>> weights) {
  std::string text = "[ORVEX Weight Tool]\r\n";
  for (const auto& [n, value] : weights) text += "pweight" + std::to_string(n) + "=" + value + "\r\n";
  return text;
}

// Reads the disk anew at each call, so call it after the save whose result is wanted.
IniText Saved(const TestFolder& folder) { return IniText(folder.Read()); }

// The tool is not built with the fixture but by Start, which leaves a test room to write its file
// first.
class WeightToolRun : public ::testing::Test {
 protected:
  // Write the file before calling this, since the activation here is the one that loads it.
  // Without a file the form still starts, with an error box recorded.
  void Start(UtcTimeOfDay now = kNoon) {
    tool = std::make_unique<HeadlessWeightTool>(folder.Dir(), now);
    tool->Activate();
  }
  std::string Label(int b) const { return tool->bigLabels[b].caption; }

  // Declared before the tool, so the folder outlives it: members are destroyed in reverse order.
  TestFolder folder;
  std::unique_ptr<HeadlessWeightTool> tool;
};

// Expects the captions of the layout, untouched by any handler. The rear label shows it: the
// layout has a space before the colon, and the slider's handler writes the label without one.
void ExpectFreshStart(const HeadlessWeightTool& tool) {
  EXPECT_EQ(tool.anzPges.caption, "0 lbs = 0 kg");
  EXPECT_EQ(tool.anzTotalW.caption, "TOTAL WEIGHT:  0 LBS = 0 KG");
  EXPECT_EQ(tool.bigLabels[0].caption, "Baggage Area Nose:  0 lbs = 0 kg");
  EXPECT_EQ(tool.bigLabels[1].caption, "Baggage Area Rear :  0 lbs = 0 kg");
  EXPECT_EQ(tool.bigLabels[2].caption, "Baggage Area L Wing:  0 lbs = 0 kg");
  EXPECT_EQ(tool.bigLabels[3].caption, "Baggage Area R Wing:  0 lbs = 0 kg");
  for (const auto& small : tool.smallLabels) EXPECT_EQ(small.caption, "0 lbs");
  for (const auto& seat : tool.seats) EXPECT_FALSE(seat.checked);
  // A count of zero proves that loading did not move a slider, not merely that it ended at zero.
  for (const auto& slider : tool.sliders) EXPECT_EQ(slider.changes, 0);
}

TEST_F(WeightToolRun, AnEmptyFileStartsEmptyAndTheSaveFillsIt) {
  folder.Write("");
  Start();
  ExpectFreshStart(*tool);
  EXPECT_TRUE(tool->desktop.errorBoxes.empty());

  tool->PressSaveAndExit();
  EXPECT_EQ(tool->desktop.finishMessages, std::vector<std::string>{"Updating Aircraft Configuration File Finished!"});
  EXPECT_TRUE(tool->desktop.closed);
  const IniText saved = Saved(folder);
  // Stations count from 0 and the tool's keys from 1, so station_load.15 and pweight16 are the
  // same load. Both sections have to come from the save, as the file was empty.
  EXPECT_EQ(ReadValue(saved, "weight_and_balance", "station_load.15"), "0,  -2.37,  4.26, -1.47, Baggage area r wing");
  EXPECT_EQ(ReadValue(saved, "ORVEX Weight Tool", "pweight16"), "0");
}

// Started from a shortcut whose "Start in" is another folder: the file beside the program serves,
// and where there is none either, the user hears so at once and no file is made.
TEST(WeightToolStart, TakesTheWorkingFoldersFileElseTheOneBesideTheProgram) {
  // clang-format off
  const struct {
    bool inWorking, besideProgram;
    const char* used;  // "working", "program" or nothing
  } cases[] = {
      {true, true, "working"}, {true, false, "working"}, {false, true, "program"}, {false, false, nullptr}};
  for (const auto& c : cases) {
    TestFolder working, program;
    // Each folder's file fills a different seat, so the seat found checked tells which file was
    // loaded.
    if (c.inWorking) working.Write(ToolSection({{1, "170"}}));
    if (c.besideProgram) program.Write(ToolSection({{2, "180"}}));
    HeadlessWeightTool tool(working.Dir(), kNoon, program.Dir());
    tool.Activate();
    const std::string label = std::string(c.used ? c.used : "none") + " " + std::to_string(c.inWorking);
    EXPECT_EQ(tool.seats[0].checked, c.inWorking) << label;
    EXPECT_EQ(tool.seats[1].checked, !c.inWorking && c.besideProgram) << label;
    if (!c.used) ExpectFreshStart(tool);
    // Seat 5 is stored in neither file, so a pweight6 of 176 after the save marks the file that
    // was written.
    tool.ClickSeat(5);
    tool.PressSaveAndExit();
    if (c.used) {
      EXPECT_TRUE(tool.desktop.errorBoxes.empty()) << label;
      EXPECT_TRUE(tool.desktop.closed) << label;
      const TestFolder& used = std::string(c.used) == "working" ? working : program;
      const TestFolder& other = std::string(c.used) == "working" ? program : working;
      EXPECT_EQ(ReadInteger(Saved(used), "ORVEX Weight Tool", "pweight6"), 176) << label;
      // The folder not in use must not receive the save, even when it holds a file of its own.
      EXPECT_EQ(ReadInteger(Saved(other), "ORVEX Weight Tool", "pweight6"), std::nullopt) << label;
      EXPECT_EQ(tool.form->ConfigPath(), ConfigPath(used.Dir())) << label;
      continue;
    }
    // The first box comes from the start and names both places searched. The second comes from the
    // save and names the working folder's path alone.
    const std::vector<std::string> expected = {
        "Unable to find " + ConfigPath(working.Dir()) + " or " + ConfigPath(program.Dir()) + ".",
        "Unable to find " + ConfigPath(working.Dir()) + "."};
    EXPECT_EQ(tool.desktop.errorBoxes, expected);
    EXPECT_TRUE(tool.desktop.finishMessages.empty());
    EXPECT_FALSE(tool.desktop.closed);
    // Neither the failed load nor the failed save may leave a file behind.
    EXPECT_EQ(working.EntryCount(), 0);
    EXPECT_EQ(program.EntryCount(), 0);
  }
}

TEST_F(WeightToolRun, WithoutAFileAndNoProgramFolderNamesTheOnePathLookedAt) {
  Start();
  // This tool is built without a program folder, so the message has no second path to name.
  EXPECT_EQ(tool->desktop.errorBoxes, std::vector<std::string>{"Unable to find " + ConfigPath(folder.Dir()) + "."});
  ExpectFreshStart(*tool);
}

// Reported at start, before the user sets a load over one that could not be seen.
TEST_F(WeightToolRun, AFileThatCannotBeReadIsNamedAtStartAndNotSaved) {
  // A folder standing at the file's path exists but can be neither read nor written as a file, so
  // one setup brings out both messages.
  std::filesystem::create_directory(folder.File());
  Start();
  EXPECT_EQ(tool->desktop.errorBoxes, std::vector<std::string>{"Unable to read " + ConfigPath(folder.Dir()) + "."});
  ExpectFreshStart(*tool);
  tool->PressSaveAndExit();
  EXPECT_EQ(tool->desktop.errorBoxes.back(), "Unable to write to " + ConfigPath(folder.Dir()) + ".");
  EXPECT_FALSE(tool->desktop.closed);
}

TEST_F(WeightToolRun, AFileWithoutTheToolSectionStartsEmptyAndItsStationsAreReplaced) {
  folder.Write("[weight_and_balance]\r\nstation_load.0 = 180, -13.5, -1.0, 0\r\n");
  Start();
  // The 180 lb in station_load.0 does not reach the form: seat loads come from the tool's section,
  // which this file lacks.
  ExpectFreshStart(*tool);
  tool->ClickSeat(0);
  tool->PressSaveAndExit();
  const std::string text = folder.Read();
  // rfind from position 0 that returns 0 means "starts with". The station line is replaced where
  // it stood, at the head of the file, and is written in quotes, which ReadValue leaves off.
  EXPECT_EQ(text.rfind("[weight_and_balance]\r\nstation_load.0=\"176,   6.15, -1.14, -0.16, Pilot\"\r\n", 0), 0u);
  EXPECT_EQ(ReadInteger(Saved(folder), "ORVEX Weight Tool", "pweight1"), 176);
}

TEST_F(WeightToolRun, StoredSeatWeightsAreKeptAsTheyAre) {
  // A seat shows as occupied only when its stored weight is above zero, yet the sum takes each
  // weight as stored: 5 + 1000 - 5 + 0 = 1000 lb.
  folder.Write(ToolSection({{1, "5"}, {2, "1000"}, {3, "-5"}, {4, "0"}}));
  Start();
  EXPECT_TRUE(tool->seats[0].checked);
  EXPECT_TRUE(tool->seats[1].checked);
  EXPECT_FALSE(tool->seats[2].checked);
  EXPECT_FALSE(tool->seats[3].checked);
  EXPECT_EQ(tool->anzPges.caption, "1000 lbs = 453 kg");

  // -5 lb stays until the seat is occupied and emptied again.
  tool->ClickSeat(2);
  EXPECT_EQ(tool->form->Weights()[2], 176);
  tool->ClickSeat(2);
  EXPECT_EQ(tool->form->Weights()[2], 0);
  // With seat 2 now at 0 instead of -5, the sum is 5 + 1000 = 1005 lb, which is 455.8 kg and is
  // cut to 455.
  EXPECT_EQ(tool->anzPges.caption, "1005 lbs = 455 kg");

  tool->PressSaveAndExit();
  const IniText saved = Saved(folder);
  EXPECT_EQ(ReadInteger(saved, "ORVEX Weight Tool", "pweight1"), 5);
  EXPECT_EQ(ReadInteger(saved, "ORVEX Weight Tool", "pweight2"), 1000);
  EXPECT_EQ(ReadInteger(saved, "ORVEX Weight Tool", "pweight3"), 0);
  EXPECT_EQ(ReadValue(saved, "weight_and_balance", "station_load.1"), "1000,   6.15,  1.14, -1.16, Copilot");
}

TEST_F(WeightToolRun, StoredNegativeSeatWeightCountsAndIsWrittenBack) {
  folder.Write(ToolSection({{1, "-3"}}));
  Start();
  EXPECT_FALSE(tool->seats[0].checked);
  // An unchecked seat can still carry weight. -3 lb is -1.36 kg, and cutting toward zero gives -1,
  // not -2.
  EXPECT_EQ(tool->anzPges.caption, "-3 lbs = -1 kg");
  EXPECT_EQ(tool->anzTotalW.caption, "TOTAL WEIGHT:  -3 LBS = -1 KG");
  tool->PressSaveAndExit();
  EXPECT_EQ(ReadValue(Saved(folder), "weight_and_balance", "station_load.0"), "-3,   6.15, -1.14, -0.16, Pilot");
}

TEST_F(WeightToolRun, StoredBaggageMovesTheSlidersWithinTheirRange) {
  // The four values cover one above the slider's range, one below it, zero, and one inside it.
  folder.Write(ToolSection({{13, "500"}, {14, "-5"}, {15, "0"}, {16, "120"}}));
  Start();
  EXPECT_EQ(tool->sliders[0].position, 400);
  EXPECT_EQ(Label(0), "Baggage Area Nose:  400 lbs = 181 kg");
  EXPECT_EQ(tool->smallLabels[0].caption, "400 lbs");
  // -5 and 0 leave their sliders and layout captions, but -5 still counts.
  EXPECT_EQ(tool->sliders[1].changes, 0);
  EXPECT_EQ(Label(1), "Baggage Area Rear :  0 lbs = 0 kg");
  EXPECT_EQ(tool->smallLabels[1].caption, "0 lbs");
  EXPECT_EQ(Label(2), "Baggage Area L Wing:  0 lbs = 0 kg");
  EXPECT_EQ(Label(3), "Baggage Area R Wing:  120 lbs = 54 kg");
  EXPECT_EQ(tool->anzPges.caption, "0 lbs = 0 kg");
  // 400 - 5 + 0 + 120 = 515 lb: the nose counts with the slider's limit of 400, not the stored
  // 500.
  EXPECT_EQ(tool->anzTotalW.caption, "TOTAL WEIGHT:  515 LBS = 233 KG");

  tool->PressSaveAndExit();
  const IniText saved = Saved(folder);
  // The limited value replaces the stored 500 on saving, while the -5 that moved no slider goes
  // back unchanged.
  EXPECT_EQ(ReadInteger(saved, "ORVEX Weight Tool", "pweight13"), 400);
  EXPECT_EQ(ReadInteger(saved, "ORVEX Weight Tool", "pweight14"), -5);
  EXPECT_EQ(ReadValue(saved, "weight_and_balance", "station_load.12"), "400,  11.09,   0.0, -0.82, Baggage area nose");
}

TEST_F(WeightToolRun, AFullAircraftWeighs3988Pounds) {
  // Baggage comes from the file and passengers from clicks, so the total has to join both sources:
  // 12 x 199 = 2388 lb, plus 4 x 400 = 3988 lb.
  folder.Write(ToolSection({{13, "400"}, {14, "400"}, {15, "400"}, {16, "400"}}));
  Start(kHeavy);
  for (int seat = 0; seat < kSeatCount; ++seat) tool->ClickSeat(seat);
  EXPECT_EQ(tool->anzPges.caption, "2388 lbs = 1082 kg");
  EXPECT_EQ(tool->anzTotalW.caption, "TOTAL WEIGHT:  3988 LBS = 1808 KG");
}

TEST_F(WeightToolRun, ASeatClickDrawsAWeightAndAnotherEmptiesIt) {
  Start();
  tool->ClickSeat(4);
  EXPECT_TRUE(tool->seats[4].checked);
  EXPECT_EQ(tool->anzPges.caption, "176 lbs = 79 kg");
  EXPECT_EQ(tool->anzTotalW.caption, "TOTAL WEIGHT:  176 LBS = 79 KG");
  tool->ClickSeat(5);  // the same clock reading, the same person's weight
  EXPECT_EQ(tool->anzPges.caption, "352 lbs = 159 kg");
  tool->ClickSeat(4);
  EXPECT_FALSE(tool->seats[4].checked);
  EXPECT_EQ(tool->anzPges.caption, "176 lbs = 79 kg");
  // The weight is drawn from the clock at the moment of the click. Seat 4 forgets its earlier 176
  // lb and takes 199, while seat 5 keeps its own: 176 + 199 = 375 lb.
  tool->desktop.now = kHeavy;
  tool->ClickSeat(4);
  EXPECT_EQ(tool->anzPges.caption, "375 lbs = 170 kg");
}

TEST_F(WeightToolRun, BaggageCountsInTheTotalOnly) {
  Start();
  tool->MoveSlider(1, 1);
  EXPECT_EQ(Label(1), "Baggage Area Rear:  1 lbs = 0 kg");
  EXPECT_EQ(tool->smallLabels[1].caption, "1 lbs");
  // 441 lies beyond the slider's end, so the position, the captions and the total all stop at 400.
  tool->MoveSlider(1, 441);
  EXPECT_EQ(Label(1), "Baggage Area Rear:  400 lbs = 181 kg");
  EXPECT_EQ(tool->anzPges.caption, "0 lbs = 0 kg");
  EXPECT_EQ(tool->anzTotalW.caption, "TOTAL WEIGHT:  400 LBS = 181 KG");
  const int changes = tool->sliders[1].changes;
  tool->MoveSlider(1, 400);  // already there: nothing runs
  EXPECT_EQ(tool->sliders[1].changes, changes);
}

TEST_F(WeightToolRun, ActivatingAgainDoesNotReadTheFileAgain) {
  Start();
  tool->ClickSeat(0);
  // If this file were loaded, seat 0 would empty and the nose slider would move to 300. The checks
  // below rely on those differences.
  folder.Write(ToolSection({{1, "0"}, {13, "300"}}));
  tool->Activate();
  EXPECT_TRUE(tool->seats[0].checked);
  EXPECT_EQ(tool->sliders[0].position, 0);
  EXPECT_EQ(tool->anzPges.caption, "176 lbs = 79 kg");
}

// A file that leaves at once after the start: the save names it as missing, not as unwritable.
TEST_F(WeightToolRun, ASaveOfAFileGoneSinceTheStartSaysItIsMissing) {
  folder.Write(ToolSection({{1, "170"}}));
  Start();
  // The file was there at the start, so the only error box is the one from the save. The save must
  // not create the file again either.
  std::filesystem::remove(folder.File());
  tool->PressSaveAndExit();
  EXPECT_EQ(tool->desktop.errorBoxes, std::vector<std::string>{"Unable to find " + ConfigPath(folder.Dir()) + "."});
  EXPECT_FALSE(tool->desktop.closed);
  EXPECT_EQ(folder.EntryCount(), 0);
}

// The sample's figures: 6,340 lb empty, 9,850 lb at most.
constexpr char kSampleWeights[] = "[weight_and_balance]\r\nmax_gross_weight = 9850\r\nempty_weight = 6340\r\n";

TEST_F(WeightToolRun, AnOverweightAircraftIsSavedOnlyWhenTheUserSaysYes) {
  // Seats give 12 x 199 = 2388 lb and baggage 1600, a payload of 3988. With 6,340 empty that makes
  // 10,328 lb, above the 9,850 allowed.
  const std::string stored = std::string(kSampleWeights) +
                             ToolSection({{1, "199"}, {2, "199"}, {3, "199"}, {4, "199"}, {5, "199"}, {6, "199"},
                                          {7, "199"}, {8, "199"}, {9, "199"}, {10, "199"}, {11, "199"}, {12, "199"},
                                          {13, "400"}, {14, "400"}, {15, "400"}, {16, "400"}});
  folder.Write(stored);
  Start();
  const std::string question =
      "The payload brings the aircraft to 10,328 lbs (4,683 kg) before fuel, above its maximum gross weight of "
      "9,850 lbs (4,467 kg). Save anyway?";
  tool->desktop.answer = false;
  tool->PressSaveAndExit();
  EXPECT_EQ(tool->desktop.questions, std::vector<std::string>{question});
  EXPECT_TRUE(tool->desktop.finishMessages.empty());
  EXPECT_TRUE(tool->desktop.errorBoxes.empty());
  EXPECT_FALSE(tool->desktop.closed);
  // A refusal has to leave the file as it was, byte for byte, and the window open.
  EXPECT_EQ(folder.Read(), stored);

  tool->desktop.answer = true;
  tool->PressSaveAndExit();
  // The earlier refusal is not remembered: the second save asks again, and this time yes lets it
  // through.
  EXPECT_EQ(tool->desktop.questions.size(), 2u);
  EXPECT_TRUE(tool->desktop.closed);
  EXPECT_EQ(ReadValue(Saved(folder), "weight_and_balance", "station_load.0"), "199,   6.15, -1.14, -0.16, Pilot");
  // The save rewrites station lines in this section but keeps the aircraft's own figures beside
  // them.
  EXPECT_EQ(ReadValue(Saved(folder), "weight_and_balance", "empty_weight"), "6340");
}

// Only a file that gives both figures, as numbers, and a load above the maximum is asked about.
TEST(WeightToolSave, AsksNothingWithinTheMaximumOrWithoutBothFigures) {
  // The rows with 9999 would reach 16,339 lb if both figures were read, so silence there comes
  // from the missing or unusable figure, not from a light load. The mixed-case row shows that
  // letter case, extra spaces and a trailing // note do not hide a figure.
  const struct {
    const char* weights;
    const char* pounds;  // pweight1, taking the aircraft to 6,340 lb plus it
    bool asked;
  } cases[] = {
      {kSampleWeights, "3510", false},  // 9,850: at the maximum
      {kSampleWeights, "3511", true},
      {"[weight_and_balance]\r\nmax_gross_weight = 9850\r\n", "9999", false},
      {"[weight_and_balance]\r\nempty_weight = 6340\r\n", "9999", false},
      {"[weight_and_balance]\r\nmax_gross_weight = heavy\r\nempty_weight = 6340\r\n", "9999", false},
      {"[Weight_And_Balance]\r\nMAX_GROSS_WEIGHT = 9850.0 // lbs\r\nempty_weight =     6340 \r\n", "3511", true},
      {"[fuel]\r\nmax_gross_weight = 9850\r\nempty_weight = 6340\r\n", "9999", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    TestFolder folder;
    folder.Write(std::string(c.weights) + ToolSection({{1, c.pounds}}));
    HeadlessWeightTool tool(folder.Dir(), kNoon);
    tool.Activate();
    // With no as the answer, a save that asks leaves the window open and one that does not ask
    // closes it, so closed is the opposite of asked.
    tool.desktop.answer = false;
    tool.PressSaveAndExit();
    EXPECT_EQ(tool.desktop.questions.size(), c.asked ? 1u : 0u) << c.weights << c.pounds;
    EXPECT_EQ(tool.desktop.closed, !c.asked) << c.weights << c.pounds;
  }
}

TEST_F(WeightToolRun, AFailedSaveReportsTheErrorAndKeepsTheWindowAndState) {
  const std::string original = ToolSection({{1, "170"}});
  folder.Write(original);
  // Only write permission is taken away, so the start still loads the 170 lb and the failure comes
  // at the save.
  std::filesystem::permissions(
      folder.File(),
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove);
  Start();
  tool->ClickSeat(1);
  tool->PressSaveAndExit();
  EXPECT_EQ(tool->desktop.errorBoxes, std::vector<std::string>{"Unable to write to " + ConfigPath(folder.Dir()) + "."});
  EXPECT_TRUE(tool->desktop.finishMessages.empty());
  EXPECT_FALSE(tool->desktop.closed);
  EXPECT_EQ(folder.Read(), original);
  // The click made before the failed save is kept: 170 + 176 = 346 lb.
  EXPECT_EQ(tool->anzPges.caption, "346 lbs = 156 kg");

  // Once the file is writable, the same window saves the loads it kept, with no need to enter them
  // again.
  std::filesystem::permissions(folder.File(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  tool->PressSaveAndExit();
  EXPECT_TRUE(tool->desktop.closed);
  EXPECT_EQ(ReadInteger(Saved(folder), "ORVEX Weight Tool", "pweight2"), 176);
}

}  // namespace
}  // namespace paxtrim
