// Data exchange: numbers shown with the locale-free formats and parsed from the whole text, the
// program's messages for refused entries, partial update up to the failing field with the focus on
// it, stored texts checked against CP949, range and length checks.
#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
using dialog_test::Item;

constexpr UINT kExchangeDialog = 30030;
// clang-format off
constexpr UINT kName = 101, kReal = 102, kWhole = 103, kUnsigned = 104, kShort = 105, kByte = 106,
               kFloat = 107, kPath = 108, kLimited = 109, kBounded = 110;
// clang-format on

class CExchangePage : public CDialog
{
public:
  CExchangePage() : CDialog(kExchangeDialog) {}

  CString m_strName = "가시설 1";
  double m_dReal = 280.4;
  int m_nWhole = 7;
  UINT m_nUnsigned = 3;
  short m_nShort = -2;
  BYTE m_nByte = 200;
  float m_fFloat = 0.1f;
  CString m_strPath = "/home/user/ksar";
  CString m_strLimited = "W-1";
  double m_dBounded = 0.5;

  void DoDataExchange(CDataExchange* pDX) override
  {
    DDX_Text(pDX, kName, m_strName);
    DDX_Text(pDX, kReal, m_dReal);
    DDX_Text(pDX, kWhole, m_nWhole);
    DDX_Text(pDX, kUnsigned, m_nUnsigned);
    DDX_Text(pDX, kShort, m_nShort);
    DDX_Text(pDX, kByte, m_nByte);
    DDX_Text(pDX, kFloat, m_fFloat);
    DDX_TextAny(pDX, kPath, m_strPath);
    DDX_Text(pDX, kLimited, m_strLimited);
    DDV_MaxChars(pDX, m_strLimited, 6);
    DDX_Text(pDX, kBounded, m_dBounded);
    DDV_MinMaxDouble(pDX, m_dBounded, 0.0, 1.5);
  }
};

class PlatformDialogDataExchange : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    std::vector<CDialogItem> items;
    for (UINT id = kName; id <= kBounded; ++id)
      items.push_back(Item(id, DialogItemKind::Edit, {5, static_cast<LONG>(5 + 14 * (id - kName)), 100, static_cast<LONG>(17 + 14 * (id - kName))}));
    dialog_test::RegisterTemplate(kExchangeDialog, {110, 160}, items, WS_POPUP | WS_VISIBLE);
  }
  void SetUp() override { ASSERT_TRUE(m_page.Create(kExchangeDialog)); }

  CString TextOf(UINT nID) const
  {
    CString text;
    m_page.GetDlgItemText(static_cast<int>(nID), text);
    return text;
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CExchangePage m_page;
};

TEST_F(PlatformDialogDataExchange, ValuesShownWithTheLocaleFreeFormats)
{
  const struct
  {
    UINT nID;
    const char* text;
  } shown[] = {{kName, "가시설 1"}, {kReal, "280.4"}, {kWhole, "7"},   {kUnsigned, "3"},     {kShort, "-2"},
               {kByte, "200"},    {kFloat, "0.1"},   {kPath, "/home/user/ksar"}, {kLimited, "W-1"}, {kBounded, "0.5"}};
  for (const auto& s : shown)
  {
    SCOPED_TRACE(s.text);
    EXPECT_EQ(TextOf(s.nID), s.text);
  }
  EXPECT_TRUE(Boxes().Calls().empty());
}

// One refused or accepted entry per case: what is typed, the message (empty: accepted) and a check
// of the stored value.
struct EntryCase
{
  const char* name;
  UINT nID;
  const char* typed;
  const char* message;
  std::function<bool(const CExchangePage&)> stored;
};

TEST_F(PlatformDialogDataExchange, EntriesAcceptedOrRefused)
{
  const char* notNumber = "숫자를 입력하십시오.";
  const char* notWhole = "정수를 입력하십시오.";
  const EntryCase cases[] = {
      {"real with blanks around it", kReal, "  12.5 ", "", [](const CExchangePage& p) { return p.m_dReal == 12.5; }},
      {"real with an exponent", kReal, "-1.5e3", "", [](const CExchangePage& p) { return p.m_dReal == -1500; }},
      {"real with trailing letters", kReal, "12a", notNumber, [](const CExchangePage& p) { return p.m_dReal == 280.4; }},
      {"empty real", kReal, "", notNumber, [](const CExchangePage& p) { return p.m_dReal == 280.4; }},
      {"decimal comma is not a number", kReal, "12,5", notNumber, [](const CExchangePage& p) { return p.m_dReal == 280.4; }},
      {"infinity is not a number", kReal, "1e400", notNumber, [](const CExchangePage& p) { return p.m_dReal == 280.4; }},
      {"whole number", kWhole, "-42", "", [](const CExchangePage& p) { return p.m_nWhole == -42; }},
      {"fraction in a whole field", kWhole, "2.5", notWhole, [](const CExchangePage& p) { return p.m_nWhole == 7; }},
      {"point in a whole field", kWhole, "2.0", notWhole, [](const CExchangePage& p) { return p.m_nWhole == 7; }},
      {"letters in a whole field", kWhole, "abc", notNumber, [](const CExchangePage& p) { return p.m_nWhole == 7; }},
      {"int beyond its range", kWhole, "3000000000", "-2147483648와(과) 2147483647 사이의 값을 입력하십시오.", [](const CExchangePage& p) { return p.m_nWhole == 7; }},
      {"negative into unsigned", kUnsigned, "-1", "0와(과) 4294967295 사이의 값을 입력하십시오.", [](const CExchangePage& p) { return p.m_nUnsigned == 3; }},
      {"largest unsigned", kUnsigned, "4294967295", "", [](const CExchangePage& p) { return p.m_nUnsigned == 4294967295u; }},
      {"short beyond its range", kShort, "40000", "-32768와(과) 32767 사이의 값을 입력하십시오.", [](const CExchangePage& p) { return p.m_nShort == -2; }},
      {"byte beyond its range", kByte, "256", "0와(과) 255 사이의 값을 입력하십시오.", [](const CExchangePage& p) { return p.m_nByte == 200; }},
      {"byte at its top", kByte, "255", "", [](const CExchangePage& p) { return p.m_nByte == 255; }},
      {"float", kFloat, "0.25", "", [](const CExchangePage& p) { return p.m_fFloat == 0.25f; }},
      {"float beyond its range", kFloat, "1e39", "-3.40282e+38와(과) 3.40282e+38 사이의 값을 입력하십시오.", [](const CExchangePage& p) { return p.m_fFloat == 0.1f; }},
      {"stored text with a Hangul name", kName, "가시설 2", "", [](const CExchangePage& p) { return p.m_strName == "가시설 2"; }},
      {"stored text with a times sign CP949 has", kName, "H-300×300", "", [](const CExchangePage& p) { return p.m_strName == "H-300×300"; }},
      {"empty stored text", kName, "", "", [](const CExchangePage& p) { return p.m_strName.IsEmpty(); }},
      {"stored text with an emoji", kName, "W-1 😀", "프로젝트 파일에 저장할 수 없는 문자가 있습니다: 😀", [](const CExchangePage& p) { return p.m_strName == "가시설 1"; }},
      {"stored text with a Thai letter", kName, "ก-1", "프로젝트 파일에 저장할 수 없는 문자가 있습니다: ก", [](const CExchangePage& p) { return p.m_strName == "가시설 1"; }},
      {"a text never stored takes any character", kPath, "/home/사용자/ก😀", "", [](const CExchangePage& p) { return p.m_strPath == "/home/사용자/ก😀"; }},
      {"text within its byte limit", kLimited, "가시설", "", [](const CExchangePage& p) { return p.m_strLimited == "가시설"; }},
      {"text over its byte limit", kLimited, "가시설1", "6자 이내로 입력하십시오.", [](const CExchangePage& p) { return p.m_strLimited == "W-1"; }},
      {"value below its range", kBounded, "-0.1", "0와(과) 1.5 사이의 값을 입력하십시오.", [](const CExchangePage& p) { return p.m_dBounded == 0.5; }},
      {"value at its range's end", kBounded, "1.5", "", [](const CExchangePage& p) { return p.m_dBounded == 1.5; }},
  };
  for (const EntryCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CExchangePage page;
    ASSERT_TRUE(page.Create(kExchangeDialog));
    CRecordingMessageBox& boxes = Boxes();
    const std::size_t before = boxes.Calls().size();
    CDialogDriver(page).SetText(c.nID, c.typed);
    const bool accepted = *c.message == '\0';
    EXPECT_EQ(page.UpdateData(TRUE), accepted ? TRUE : FALSE);
    ASSERT_EQ(boxes.Calls().size(), before + (accepted ? 0 : 1));
    if (!accepted)
    {
      EXPECT_EQ(boxes.Calls().back().text, c.message);
      EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(static_cast<int>(c.nID))) << "the focus is on the refused field";
    }
    EXPECT_TRUE(c.stored(page));
  }
}

TEST_F(PlatformDialogDataExchange, FieldsBeforeTheFailingOneAreExchanged)
{
  CDialogDriver driver(m_page);
  driver.SetText(kName, "W-2");
  driver.SetText(kReal, "1.25");
  driver.SetText(kWhole, "12a");
  driver.SetText(kUnsigned, "9");
  driver.SetText(kName, "W-3"); // the focus ends elsewhere
  EXPECT_FALSE(m_page.UpdateData(TRUE));
  EXPECT_EQ(m_page.m_strName, "W-3");
  EXPECT_EQ(m_page.m_dReal, 1.25);
  EXPECT_EQ(m_page.m_nWhole, 7) << "the failing field keeps its value";
  EXPECT_EQ(m_page.m_nUnsigned, 3u) << "fields after it are not exchanged";
  EXPECT_EQ(CWnd::GetFocus(), m_page.GetDlgItem(kWhole));
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{"숫자를 입력하십시오."});
}

TEST_F(PlatformDialogDataExchange, RealsRoundTripExactly)
{
  const double values[] = {0.1, 280.4, 1.0 / 3.0, -1e-300, 123456789.123456};
  for (double v : values)
  {
    SCOPED_TRACE(v);
    m_page.m_dReal = v;
    ASSERT_TRUE(m_page.UpdateData(FALSE));
    ASSERT_TRUE(m_page.UpdateData(TRUE));
    // "%.15g" keeps 15 significant digits.
    EXPECT_NEAR(m_page.m_dReal, v, std::abs(v) * 1e-14);
  }
}

TEST_F(PlatformDialogDataExchange, WindowlessPageKeepsItsValues)
{
  CExchangePage page;
  EXPECT_FALSE(page.UpdateData(TRUE));
  EXPECT_FALSE(page.UpdateData(FALSE));
  EXPECT_EQ(page.m_dReal, 280.4);
  EXPECT_TRUE(Boxes().Calls().empty());
}
} // namespace
