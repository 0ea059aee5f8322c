// The boring-pattern picker: the radio of the cell text, the last choice kept for a text that names
// no soil, OK writing the chosen name and Cancel leaving the text; a picture beside every radio.
#include "ProjectSetup/DlgBoringPattern.h"

#include "ConcSymbol.h"
#include "Resources/ResourceTable.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// Runs the picker on the text with the script and returns the checked radio's soil code seen on
// opening (-1 when none).
int RunPicker(CDlgBoringPattern& dlg, const CString& strText, const std::function<void(CDialogDriver&)>& act,
              INT_PTR& nResult)
{
  int nChecked = -1;
  dlg.m_strText = strText;
  CScopedModalScript script(CDlgBoringPattern::IDD,
                            [&](CDialogDriver& d)
                            {
                              for (int i = 0; i < CDlgBoringPattern::kPatternCount; ++i)
                                if (d.Window().IsDlgButtonChecked(static_cast<int>(
                                        CDlgBoringPattern::kRadioIds[static_cast<std::size_t>(i)])))
                                  nChecked = i;
                              act(d);
                            });
  nResult = dlg.DoModal();
  return nChecked;
}

TEST(BoringPatternPopup, OpensOnTheCellsSoilAndOkWritesTheChoice)
{
  const CConcSymbol symbols;
  CDlgBoringPattern dlg;
  INT_PTR nResult = 0;
  // A text that names no soil opens on the first radio the first time; OK writes its name.
  EXPECT_EQ(RunPicker(
                dlg, "모르는 흙", [](CDialogDriver& d) { d.Ok(); }, nResult),
            0);
  EXPECT_EQ(nResult, IDOK);
  EXPECT_EQ(dlg.m_strText, symbols.GetSoilName(0));

  // The cell's soil is selected; another radio chosen and OK writes that one.
  const auto chooseTen = [](CDialogDriver& d)
  {
    d.Check(CDlgBoringPattern::kRadioIds[10]);
    d.Ok();
  };
  EXPECT_EQ(RunPicker(dlg, symbols.GetSoilName(5), chooseTen, nResult), 5);
  EXPECT_EQ(dlg.m_strText, symbols.GetSoilName(10));

  // The last choice stays for a text that names no soil; Cancel leaves the text.
  EXPECT_EQ(RunPicker(
                dlg, "", [](CDialogDriver& d) { d.Cancel(); }, nResult),
            10);
  EXPECT_EQ(nResult, IDCANCEL);
  EXPECT_EQ(dlg.m_strText, "");
  EXPECT_EQ(dlg.GetPattern(), 10);
}

TEST(BoringPatternPopup, EveryRadioHasItsSoilNameAndAPictureOfItsCode)
{
  CDlgBoringPattern dlg;
  const CDialogTemplate* pTemplate = CResourceTable::Get().FindDialogTemplate(CDlgBoringPattern::IDD);
  ASSERT_NE(pTemplate, nullptr);
  EXPECT_EQ(pTemplate->strCaption, "보링 주상도 패턴");
  std::set<UINT> bitmaps;
  std::set<CString> names;
  for (const CDialogItem& item : pTemplate->items)
  {
    if (item.kind == DialogItemKind::Picture)
      bitmaps.insert(item.nBitmapID);
    if (item.kind == DialogItemKind::AutoRadioButton)
      names.insert(item.strCaption);
  }
  EXPECT_EQ(names.size(), 37u);
  ASSERT_EQ(bitmaps.size(), 37u);
  EXPECT_EQ(*bitmaps.begin(), 14001u);
  EXPECT_EQ(*bitmaps.rbegin(), 14037u);
}

} // namespace
