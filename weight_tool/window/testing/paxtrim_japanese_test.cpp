// A save under a Japanese locale, code page 932, read back by the platform.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "aircraft_file.h"
#include "form_texts.h"
#include "test_folder.h"
#include "wide_text.h"
#include "window_driver.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

// Under a Japanese locale (code page 932) a header's comment whose last character ends in the byte
// of "]" leaves the header the first [weight_and_balance] for the platform: the stations go into it,
// no second one is added, and its figures are those the overweight question names: 8,850.4 lb
// empty and 1,000 lb of payload against 9,850 lb.
TEST(Japanese, SavesIntoTheSectionThePlatformReadsAndAsksWithFiguresThatAgree) {
  ASSERT_EQ(GetACP(), 932u);
  const std::string folder = FreshFolder("japanese");
  // "; 燃料の残余" (what fuel is left) in Shift-JIS: its last byte is 0x5D.
  const std::string header = "[weight_and_balance] ;\x94\x52\x97\xBF\x82\xCC\x8E\x63\x97\x5D\r\n";
  const std::string before =
      "[fltsim.0]\r\ntitle=Halvard H-4\r\n\r\n" + header + "max_gross_weight = 9850\r\nempty_weight = 8850.4\r\n";
  const std::string stored = before + "station_load.0=\"0" + kStationTails[0] + "\r\n\r\n" +
                             ToolSection("pweight1=170\r\npweight2=180\r\npweight13=400\r\npweight14=250\r\n");
  const std::string path = ConfigIn(folder);
  WriteFile(path, stored);
  Session session(folder);
  ASSERT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  1000 LBS = 453 KG");

  ClickCentre(session.Control(IDC_BUTTON2));
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(
      ReadMessageBox(box).text,
      "The payload brings the aircraft to 9,850.4 lbs (4,467.3 kg) before fuel, above its maximum gross weight of "
      "9,850.0 lbs (4,467.1 kg). Save anyway?");
  ClickCentre(GetDlgItem(box, IDYES));
  ASSERT_TRUE(WaitFor([&] { return session.MessageBox() && session.MessageBox() != box; }));
  HWND finish = session.MessageBox();
  EXPECT_EQ(ReadMessageBox(finish).text, texts::kFinishMessage);
  ClickCentre(GetDlgItem(finish, IDOK));
  ASSERT_TRUE(session.WaitForExit());

  const std::string saved = ReadFile(path);
  EXPECT_EQ(saved.compare(0, before.size(), before), 0) << saved;
  char value[256];
  const StationWeights weights = {170, 180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 400, 250, 0, 0};
  for (int i = 0; i < kStationCount; ++i) {
    const std::string key = "station_load." + std::to_string(i);
    const std::string tail = kStationTails[i];
    GetPrivateProfileStringA("weight_and_balance", key.c_str(), "", value, sizeof value, path.c_str());
    EXPECT_EQ(value, std::to_string(weights[i]) + tail.substr(0, tail.size() - 1)) << key;
  }
  char names[1024];
  const DWORD size = GetPrivateProfileSectionNamesA(names, sizeof names, path.c_str());
  const std::string sections[] = {"fltsim.0", "weight_and_balance", "ORVEX Weight Tool"};
  std::string expected;
  for (const std::string& section : sections) expected += section + '\0';
  EXPECT_EQ(std::string(names, size), expected);
}

}  // namespace
}  // namespace paxtrim::window_test
