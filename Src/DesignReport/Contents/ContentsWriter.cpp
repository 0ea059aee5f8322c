// The contents layout and the generator's contents sheet, whose entries are the chapter plan's.
#include "Contents/ContentsWriter.h"

#include "Generator/OutDesignReport.h"
#include "Generator/PrintedWidth.h"
#include "Root/KsarOutDesignStd.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

// Lays out the contents sheet by writing mark-up through a text cursor while keeping its own count
// of the rows used, m_nRow, and of the column in use. WriteContents goes through the chapter plan
// twice, first to settle one or two columns and then to write the entries. PageCheck has to run
// before an entry is written, because it settles the column that Column and TitleSize read. The
// title picture's rows are already in the starting value of m_nRow; entries and gaps add their
// own.
void CContentsWriter::WriteTitle()
{
  m_pText->AddText("$n$h$m+08$p[TITLE_MOKCHA]$n$n$n$n");
}

void CContentsWriter::PageCheck()
{
  // m_nRow counts from the page's top. On the first page entries start at rows 6 to 44, 20 to a
  // column; a later page starts at 0 and takes 23. At 46 the sum is 48 and the column is full.
  if (m_nRow + kEntryRows <= kPageRows)
    return;
  if (!m_bRight && !m_bOneColumn)
  {
    // The climb is taken from the rows really written, so that a gap row is undone too: on the
    // first page 46 gives 40 steps, and 47 after a gap gives 41.
    const LONG nUp = m_bFirstPage ? m_nRow - kFirstPageRows : m_nRow;
    CString strUp;
    for (LONG i = 0; i < nUp; ++i)
      strUp += "$u";
    m_pText->AddText(strUp);
    m_bRight = TRUE;
    m_nRow = m_bFirstPage ? kFirstPageRows : 0;
  }
  else
  {
    m_pText->AddText("$s+99");
    // The new page has no title picture, so its rows start at 0; with m_bFirstPage cleared, later
    // climbs go back to the page's top instead of stopping at row 6.
    m_bRight = FALSE;
    m_nRow = 0;
    m_bFirstPage = FALSE;
  }
}

namespace
{
// The room (points) of a title that starts two columns after its number at nNumberColumn, up to a
// column before nEndColumn.
double TitleRoom(LONG nNumberColumn, LONG nEndColumn)
{
  // The 2 is the step from the number to the title: between columns 5 and 13 it leaves 6 columns
  // of width.
  return static_cast<double>(nEndColumn - nNumberColumn - 2) * kReportColumnPoints;
}
} // namespace

BOOL CContentsWriter::FitsHalfPage(const CString& strTitle)
{
  return FittingSize(strTitle, kTitleSize, TitleRoom(kRightColumn, kReportLastColumn + 1)) >= kTitleSize;
}

// The result depends on the column in use, so it holds only for an entry written before the next
// PageCheck. The cast rounds down: a fitting size of 12.7 becomes 12 and stays within the room.
int CContentsWriter::TitleSize(const CString& strTitle) const
{
  // The left column's titles end where the right column's numbers begin, unless there is one column.
  const double dRoom = m_bRight       ? TitleRoom(kRightColumn, kReportLastColumn + 1)
                       : m_bOneColumn ? TitleRoom(kLeftColumn, kReportLastColumn + 1)
                                      : TitleRoom(kLeftColumn, kRightColumn);
  return static_cast<int>(FittingSize(strTitle, kTitleSize, dRoom));
}

void CContentsWriter::WriteEntry(const CString& strTitle, const CString& strLabel)
{
  // Counted even when a label is given, so a later entry without a label continues from the total
  // of all entries.
  ++m_nEntry;
  CString strNumber = strLabel;
  if (strNumber.IsEmpty())
    strNumber.Format("%d．", static_cast<int>(m_nEntry));
  CString strLine;
  // The third entry in the left column at full size gets "$h$m+05$l$a$me13．$m+02$tb13" before its
  // title. The two "$n" after the title must agree with kEntryRows, or PageCheck loses its place.
  strLine.Format("$h%s$l$a$me1%s$m+02$tb%02d", Column(), strNumber.str(), TitleSize(strTitle));
  m_pText->AddText(strLine + strTitle + "$n$n");
  m_nRow += kEntryRows;
}

void CContentsWriter::WriteAppendixEntry(const CString& strLabel, const char* szTitle)
{
  ++m_nEntry;
  CString strTitle;
  // The label stands in the title text and the number cell stays empty, so TitleSize measures
  // label and title together.
  strTitle.Format("%s.  %s ", strLabel.str(), szTitle);
  CString strLine;
  strLine.Format("$h%s$l$a$me1%s$m+02$tb%02d%s$n$n", Column(), "", TitleSize(strTitle), strTitle.str());
  m_pText->AddText(strLine);
  m_nRow += kEntryRows;
}

void CContentsWriter::WriteGap()
{
  m_pText->AddText("$h$n");
  ++m_nRow;
}

namespace
{
// The entry title of a planned chapter; names are literals.
CString EntryTitle(const CDesignChapter& c, const CString& strName)
{
  // The index is nWallType, so the order here must follow the wall type numbers, and each text
  // needs exactly one %s for the name.
  static const char* const kWall[7] = {"토 류 판 설 계 (%s)", "토 류 벽 설 계 (%s)", "숏 크 리 트 설 계 (%s)",
                                       "C.I.P 설 계 (%s)",    "S.C.W 설 계 (%s)",    "Slurry_Wall 설 계 (%s)",
                                       "SheetPile 설 계 (%s)"};
  CString s;
  // Index 0 is printed as " 1". The bearing beams and deck middle piles take nRunning instead,
  // without adding 1.
  const int k = static_cast<int>(c.nIndex) + 1;
  switch (c.kind)
  {
  // Each deck member's entry names it by its number, as its chapter's title does.
  case EChapterKind::DeckPlate:
    s.Format("복 공 판 설 계%2d (%s)", k, strName.str());
    return s;
  case EChapterKind::MainGirder:
    s.Format("주 형 보 설 계%2d (%s)", k, strName.str());
    return s;
  case EChapterKind::BearingBeam:
    s.Format("주 형 받 침 보 설 계%2d (%s)", static_cast<int>(c.nRunning), strName.str());
    return s;
  case EChapterKind::DeckMidPile:
    s.Format("복 공 중 간 파 일 설 계%2d (%s)", static_cast<int>(c.nRunning), strName.str());
    return s;
  case EChapterKind::SidePile:
    s.Format("측 면 말 뚝 설 계 (%s)", strName.str());
    return s;
  case EChapterKind::WallBit:
    // A wall type outside 0 to 6 leaves the title empty.
    if (c.nWallType >= 0 && c.nWallType <= 6)
      s.Format(CString(kWall[c.nWallType]), strName.str());
    return s;
  case EChapterKind::Strut:
    s.Format("버팀보 설계%2d (%s)", k, strName.str());
    return s;
  case EChapterKind::Anchor:
    s.Format("앵커 설계 (%s)", strName.str());
    return s;
  case EChapterKind::Raker:
    s.Format("레 이 커 설 계%2d (%s)", k, strName.str());
    return s;
  case EChapterKind::RakerBlock:
    s.Format("받 침 블 럭 설 계%2d (%s)", k, strName.str());
    return s;
  case EChapterKind::RockBolt:
    s.Format("록 볼 트 설 계 (%s)", strName.str());
    return s;
  case EChapterKind::TieCable:
    s.Format("타 이 케 이 블 설 계 (%s)", strName.str());
    return s;
  case EChapterKind::SoilNail:
    s.Format("소 일 레 일 설 계 (%s)", strName.str());
    return s;
  case EChapterKind::MidPile:
    s.Format("중 간 파 일 설 계%2d (%s)", k, strName.str());
    return s;
  case EChapterKind::Whole:
    break;
  }
  // Reached by chapters of kind Whole, which are told apart by their item; an item not listed
  // gives an empty title.
  switch (c.item)
  {
  case EDesignItem::Conditions:
    return "설  계  조  건";
  case EDesignItem::Assumptions:
    return "단 면 가 정";
  case EDesignItem::Summary:
    return "해 석 결 과 요 약";
  case EDesignItem::SectionForce:
    return "단 면 력 도";
  case EDesignItem::InputList:
    return "I N P U T";
  case EDesignItem::OutList:
    return "O U T P U T - out 파일";
  case EDesignItem::TotList:
    return "O U T P U T - tot 파일";
  case EDesignItem::WaleContinuous:
    return "띠 장 설 계 - 연 속 보 ";
  case EDesignItem::WaleSimple:
    return "띠 장 설 계 - 단 순 보 ";
  case EDesignItem::Settle:
    return "침 하 량 검 토 ";
  case EDesignItem::Heaving:
    return "히 빙 검 토 ";
  case EDesignItem::Boiling:
    return "보 일 링 검 토 ";
  default:
    break;
  }
  return CString();
}

const char* AppendixTitle(EDesignItem item)
{
  switch (item)
  {
  case EDesignItem::InputList:
    return "I N P U T";
  case EDesignItem::OutList:
    return "O U T P U T - out 파일";
  default:
    return "O U T P U T - tot 파일";
  }
}
} // namespace

void COutDesignReport::WriteContents(CXLControl* pControl, LONG, LONG nSide)
{
  // Declared before the contents writer, which keeps only a plain pointer to it, so that the text
  // outlives the writer.
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  CContentsWriter contents(pText.get());
  contents.WriteTitle();
  const CString strName = GetSectionName(nSide);
  // Two columns a page while every title fits half the page, else one, so that no title runs into
  // the entries beside it.
  BOOL bOneColumn = FALSE;
  // The choice must be made before the first entry, since the layout cannot change halfway.
  // Appendix titles do not count here; a long one is only printed smaller.
  for (const CDesignChapter& c : m_plan)
    if (c.nContents != 0 && !c.bAppendix && !CContentsWriter::FitsHalfPage(EntryTitle(c, strName)))
      bOneColumn = TRUE;
  contents.SetOneColumn(bOneColumn);
  BOOL bAppendixGap = FALSE;
  for (const CDesignChapter& c : m_plan)
  {
    if (c.nContents == 0)
      continue;
    // The gap comes once, before the first appendix entry, and ahead of PageCheck so that its row
    // is included in the check.
    if (c.bAppendix && !bAppendixGap)
    {
      contents.WriteGap();
      bAppendixGap = TRUE;
    }
    // Every entry is checked against the page's end, so that none runs onto a page of its own.
    contents.PageCheck();
    if (c.bAppendix)
    {
      CString strLabel;
      strLabel.Format("부록%d", static_cast<int>(c.nNumber));
      contents.WriteAppendixEntry(strLabel, AppendixTitle(c.item));
    }
    else
      contents.WriteEntry(EntryTitle(c, strName));
  }
}
