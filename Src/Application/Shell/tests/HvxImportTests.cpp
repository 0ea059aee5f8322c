// The ground exchange import: files of the documented layout read whole and applied to a new
// project; damaged files refused before anything is applied; the command's prompts and final steps.
#include "Document/DocAppBase.h"
#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "Import/HalvernExg.h"
#include "Import/HvxImport.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"

#include "Archive.h"
#include "BoringData.h"
#include "Command/CmdEttKinds.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdEttSurface.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "File.h"
#include "FileDialogService.h"
#include "KsarMessages.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "TempDir.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Window/Messages.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>

namespace
{

// The numbers in a triangle are zero-based positions in points, so with four points 0 to 3 are
// valid.
struct CHvxGround
{
  double dElevation = 0.0;
  std::vector<CVector> points;
  std::vector<std::array<int, 3>> triangles;
};

// A ground exchange file of the program's layout, written field by field.
struct CHvxWriter
{
  CString texts[5] = {"현장", "사업", "발주처", "시공사", "설계사"};
  int nLines = 0;
  // Left as they are, both grounds have an elevation but no points or triangles. Such a file is
  // still valid and is how the tests describe a ground without a surface.
  CHvxGround natural{10.0, {}, {}};
  CHvxGround excavation{2.0, {}, {}};
  std::vector<std::vector<CVector>> outlines;
  std::vector<int> boringLayers;
  CString strTag = "Halvern";

  // The reader depends on this exact order: tag and number, five texts, alignment, natural ground,
  // excavation ground, outlines, borings. Each list has its count as an int in front, and the two
  // counts at the end are what the test of the oversized count relies on.
  std::string Bytes() const
  {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar << strTag << 0;
      for (const CString& s : texts)
        ar << s;
      CLineInfoApp alignment;
      for (int i = 0; i < nLines; ++i)
        alignment.AddLineInfo();
      alignment.Serialize(ar);
      for (const CHvxGround* pGround : {&natural, &excavation})
      {
        ar << pGround->dElevation;
        Points(pGround->points).Serialize(ar);
        ar << static_cast<int>(pGround->triangles.size());
        for (const auto& t : pGround->triangles)
          ar << t[0] << t[1] << t[2];
      }
      ar << static_cast<int>(outlines.size());
      for (const auto& outline : outlines)
        Points(outline).Serialize(ar);
      ar << static_cast<int>(boringLayers.size());
      for (std::size_t i = 0; i < boringLayers.size(); ++i)
      {
        CBoringDataEx boring;
        boring.m_strName.Format("BH-%d", static_cast<int>(i) + 1);
        boring.m_dELTop = 10.0;
        for (int k = 0; k < boringLayers[i]; ++k)
        {
          // Layers get deeper and harder with their index: three layers have depths 3, 6 and 9 and
          // N values 10, 20 and 30.
          auto* pLayer = new CBoringData;
          pLayer->m_nNValue = 10 * (k + 1);
          pLayer->m_dDepth = 3.0 * (k + 1);
          boring.m_arrBoring.Add(pLayer);
        }
        boring.Serialize(ar);
      }
      // Closing the archive writes what it still buffers into the memory file. Measured before
      // that, the file could come out too short.
      ar.Close();
    }
    const ULONGLONG nSize = file.GetLength();
    std::string bytes(static_cast<std::size_t>(nSize), '\0');
    // Writing left the position at the end of the file, so without this the read would return
    // nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(nSize));
    return bytes;
  }

  static CVectorArray Points(const std::vector<CVector>& points)
  {
    CVectorArray array;
    for (const CVector& p : points)
      array.Add(p);
    return array;
  }
};

// The rectangle is 40 by 10, split into two triangles along the diagonal from point 0 to point 2.
CHvxGround Square(double dElevation)
{
  return {dElevation,
          {{0, 0, dElevation}, {40, 0, dElevation}, {40, 10, dElevation}, {0, 10, dElevation}},
          {{0, 1, 2}, {0, 2, 3}}};
}

// Two outlines that together span (0, 0)-(40, 10).
std::vector<std::vector<CVector>> TwoOutlines()
{
  // The full extent needs both outlines: the first gives x = 0 and the y range 0 to 10, the second
  // gives x = 40.
  return {{{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}}, {{25, 2, 0}, {40, 2, 0}, {40, 8, 0}, {25, 8, 0}}};
}

std::vector<CVxEntityObj*> EntitiesBelow(CVxLtEntityItem* pItem)
{
  std::vector<CVxEntityObj*> entities;
  // A null item counts as empty, so callers can pass on the result of GetChildItem without first
  // checking that the child exists.
  if (!pItem)
    return entities;
  CPtrList list;
  pItem->GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    entities.push_back(static_cast<CVxEntityObj*>(list.GetNext(pos)));
  return entities;
}

int CountKind(COrbentStd& orbent, VxEttKind kind)
{
  int n = 0;
  for (CVxEntityObj* pEtt : EntitiesBelow(orbent.GetCmdManage()->GetRootItem()))
    n += pEtt->GetEttKind() == kind ? 1 : 0;
  return n;
}

// The drawn extent and the distinct x of the vertices of what lies under a ground item.
struct CGroundShape
{
  // The limits start reversed, so the first drawn entity sets them. If nothing is drawn they stay
  // reversed and nEntities is 0, so check the count before trusting the extent.
  CVector vMin{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0};
  CVector vMax{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 0};
  // x is kept in whole thousandths, as rounding noise would otherwise make several entries of one
  // node: -5.0 becomes -5000.
  std::set<LONGLONG> xs;
  int nEntities = 0;
};

CGroundShape ShapeBelow(CVxLtEntityItem* pItem)
{
  CGroundShape shape;
  for (CVxEntityObj* pEtt : EntitiesBelow(pItem))
  {
    CVxRenderData data;
    pEtt->GetRenderData(data);
    CVector a, b;
    // An entity that draws nothing has no extent and is not counted.
    if (!data.GetExtent(a, b))
      continue;
    ++shape.nEntities;
    // Only x and y are accumulated; z is that of the last drawn entity, which is enough for flat
    // meshes of a single elevation.
    shape.vMin = CVector(std::min(shape.vMin.x, a.x), std::min(shape.vMin.y, a.y), a.z);
    shape.vMax = CVector(std::max(shape.vMax.x, b.x), std::max(shape.vMax.y, b.y), b.z);
    for (const CVxRenderTriangle& t : data.m_triangles)
      for (const CVector& p : {t.a, t.b, t.c})
        shape.xs.insert(static_cast<LONGLONG>(std::llround(p.x * 1000)));
  }
  return shape;
}

struct CNewDocument
{
  CNewDocument() { doc.OnNewDocument(); }
  CKsarDoc doc;
  CKsarDataStd& Root() { return *doc.m_pDataStd; }
  COrbentStd& Orbent() { return *doc.m_pOrbentStd; }
  void Apply(const CHvxWriter& w, const char* pszName = "site.hvx")
  {
    CHalvernExg exg;
    // A fatal assertion leaves only this function, which must return void for it. The calling test
    // goes on with a project to which nothing was applied.
    ASSERT_TRUE(exg.LoadBytes(w.Bytes())) << exg.GetError().GetString();
    ApplyHvx(doc, exg, pszName);
  }
};

// The main window of the global bus, recording what it is sent.
struct CMainRecorder
{
  CMainRecorder()
  {
    m_hPrevious = GetMainWindow();
    SetMainWindow(m_target.GetSafeHwnd());
  }
  ~CMainRecorder() { SetMainWindow(m_hPrevious); }
  std::vector<CString> lines;

private:
  // Each message becomes one line in order of arrival: a status message as "status " and its text,
  // others as the message number and the wParam. A status message without a payload gives an empty
  // text.
  CBusTarget m_target{[this](const CBusMessage& m)
                      {
                        CString s;
                        if (m.message == WM_KSAR_SET_STATUS_MESSAGE)
                        {
                          const CString* pText = m.Payload<CString>();
                          s = CString("status ") + (pText ? *pText : CString());
                        }
                        else
                          s.Format("%u %d", m.message, static_cast<int>(m.wParam));
                        lines.push_back(s);
                        return LRESULT{0};
                      }};
  HWND m_hPrevious = nullptr;
};

} // namespace

TEST(HvxImport, BothSurfacesTextsSitesAlignmentAndBoringsLandInTheProject)
{
  CNewDocument project;
  // A new document may already hold sites and alignments, so the test checks how many were added
  // and not the totals.
  const INT_PTR nSitesBefore = project.Root().GetTempObjSize();
  const INT_PTR nAlignmentsBefore = project.Root().GetTalvaneSize();
  CHvxWriter w;
  w.natural = Square(10.0);
  w.excavation = Square(2.0);
  w.outlines = TwoOutlines();
  w.boringLayers = {3, 1};
  w.nLines = 1;
  project.Apply(w, "현장A.hvx");

  // The file's order is not the project's: the five texts in sequence go to the indices 3, 0, 1, 2
  // and 4.
  const CString* p = project.Root().m_strProject;
  EXPECT_EQ(p[3], "현장");
  EXPECT_EQ(p[0], "사업");
  EXPECT_EQ(p[1], "발주처");
  EXPECT_EQ(p[2], "시공사");
  EXPECT_EQ(p[4], "설계사");
  EXPECT_TRUE(project.doc.IsModified());

  EXPECT_EQ(project.Root().GetTempObjSize(), nSitesBefore + 2);
  std::vector<CString> names;
  // Each outline becomes a polyline entity carrying the name of the imported file, so two outlines
  // give the same name twice.
  for (CVxEntityObj* pEtt : EntitiesBelow(project.Orbent().GetCmdManage()->GetRootItem()))
    if (dynamic_cast<CCmdEttPolyline*>(pEtt))
      names.push_back(pEtt->GetLtName());
  EXPECT_EQ(names, (std::vector<CString>{"현장A.hvx", "현장A.hvx"}));
  EXPECT_EQ(project.Root().GetTalvaneSize(), nAlignmentsBefore + 1);

  EXPECT_EQ(CountKind(project.Orbent(), kCmdEttKindNaturalGround), 1);
  EXPECT_EQ(CountKind(project.Orbent(), kCmdEttKindExcavationGround), 1);
  // A flat mesh would lie under the "Exterior" child. With a real surface for both grounds there
  // must be none, or the ground would be drawn twice.
  for (const OrbentFixedLt item : {OrbentFixedLt::Topographic, OrbentFixedLt::Designed})
    EXPECT_EQ(ShapeBelow(project.Orbent().GetFixedLt(item)->GetChildItem("Exterior")).nEntities, 0)
        << "no flat mesh";

  CStringArray keys;
  project.Root().GetArrKeyGeoColSec(keys);
  ASSERT_EQ(keys.GetSize(), 2);
  const CKsarGeologicColSec* pFirst = project.Root().GetGeoColSec(keys[0]);
  const CKsarGeologicColSec* pSecond = project.Root().GetGeoColSec(keys[1]);
  // The order of the keys is not assumed. The columns written with 3 and 1 layers are compared as
  // a multiset, so either may come first.
  std::multiset<LONG> layerCounts{pFirst->GetSizeBoring(), pSecond->GetSizeBoring()};
  EXPECT_EQ(layerCounts, (std::multiset<LONG>{1, 3}));
  for (const CKsarGeologicColSec* pColumn : {pFirst, pSecond})
  {
    // The layer count is held by the column and by its boring data, and the two must agree. The
    // column must also lead to an existing entity through its key.
    EXPECT_EQ(pColumn->GetBoringDataEx()->GetBoringSize(), pColumn->GetSizeBoring());
    EXPECT_FALSE(pColumn->GetKeyEtt().IsEmpty()) << "the column has its entity";
    EXPECT_NE(project.Orbent().GetCmdManage()->GetEtt(pColumn->GetKeyEtt()), nullptr);
  }
}

TEST(HvxImport, GroundsWithoutSurfacesGetFlatMeshesSizedByTheOutlines)
{
  CNewDocument project;
  CHvxWriter w;
  w.outlines = TwoOutlines();
  project.Apply(w);
  // Neither ground has points, so no surface entity may appear anywhere in the project, not only
  // under the two ground items.
  for (CVxEntityObj* pEtt : EntitiesBelow(project.Orbent().GetCmdManage()->GetRootItem()))
    EXPECT_EQ(dynamic_cast<CCmdEttSurface*>(pEtt), nullptr) << "no surface";
  for (const auto& [item, dElevation] :
       {std::pair{OrbentFixedLt::Topographic, 10.0}, std::pair{OrbentFixedLt::Designed, 2.0}})
  {
    const CGroundShape shape = ShapeBelow(project.Orbent().GetFixedLt(item)->GetChildItem("Exterior"));
    EXPECT_EQ(shape.nEntities, 50) << "5 × 5 cells of two triangles";
    // Side 1.25 × 40 = 50 around the centre (20, 5), nodes every 10.
    EXPECT_NEAR(shape.vMin.x, -5.0, 1e-9);
    EXPECT_NEAR(shape.vMax.x, 45.0, 1e-9);
    // The mesh is square although the outlines are not: the side of 50 from the longer extent
    // serves y as well, giving 5 - 25 = -20 and 5 + 25 = 30.
    EXPECT_NEAR(shape.vMin.y, -20.0, 1e-9);
    EXPECT_NEAR(shape.vMax.y, 30.0, 1e-9);
    EXPECT_NEAR(shape.vMin.z, dElevation, 1e-9);
    EXPECT_NEAR(shape.vMax.z, dElevation, 1e-9);
    // Five cells in a row have six nodes, 10 apart from -5 to 45. Finding just these x values
    // shows that the triangles share the grid's nodes.
    EXPECT_EQ(shape.xs, (std::set<LONGLONG>{-5000, 5000, 15000, 25000, 35000, 45000}));
  }
}

TEST(HvxImport, WithoutOutlinesAndSurfacesNoSiteNoMeshAndTheUserIsTold)
{
  // The recorder comes before the project, so messages sent while the document is created would be
  // caught too. The exact comparison at the end allows the one status line and nothing else.
  CMainRecorder main;
  CNewDocument project;
  const INT_PTR nSites = project.Root().GetTempObjSize();
  project.Apply(CHvxWriter{});
  EXPECT_EQ(project.Root().GetTempObjSize(), nSites);
  for (const OrbentFixedLt item : {OrbentFixedLt::Topographic, OrbentFixedLt::Designed})
    EXPECT_EQ(ShapeBelow(project.Orbent().GetFixedLt(item)).nEntities, 0);
  EXPECT_EQ(main.lines, (std::vector<CString>{CString("status ") + kHvxNoFlatMeshText}));
}

TEST(HvxImport, DamagedFilesAreRefusedWholeWithTheirReason)
{
  CHvxWriter good;
  good.natural = Square(10.0);
  good.outlines = TwoOutlines();
  good.boringLayers = {2};
  good.nLines = 1;
  const std::string full = good.Bytes();
  // Every shorter length is tried, from the empty file to one byte missing, so a cut inside a
  // number, a string or a count is covered along with one between two records.
  for (std::size_t n = 0; n < full.size(); ++n)
  {
    CHalvernExg exg;
    // The marker shows that a failed load leaves the object as it was. Values read before the
    // damage was found must not show up in the members.
    exg.m_strText[0] = "untouched";
    ASSERT_FALSE(exg.LoadBytes(full.substr(0, n))) << n << " of " << full.size();
    EXPECT_FALSE(exg.GetError().IsEmpty());
    EXPECT_EQ(exg.m_strText[0], "untouched");
    EXPECT_TRUE(exg.m_outlines.empty());
  }
  CHalvernExg exg;
  // The same bytes uncut must load, otherwise the refusals above would prove nothing about the
  // cuts.
  ASSERT_TRUE(exg.LoadBytes(full));
  EXPECT_EQ(exg.m_natural.triangles.size(), 2u);
  EXPECT_FALSE(exg.LoadBytes(full + "x")) << "bytes after the last record";

  CHvxWriter badIndex = good;
  // The ground has four points, so 4 is the first index out of range.
  badIndex.natural.triangles[1][2] = 4;
  CHvxWriter nonFinite = good;
  nonFinite.outlines[1][2].y = std::numeric_limits<double>::quiet_NaN();
  CHvxWriter otherTag = good;
  otherTag.strTag = "Pondrel2007";
  for (const CHvxWriter* pBad : {&badIndex, &nonFinite, &otherTag})
  {
    CHalvernExg refused;
    EXPECT_FALSE(refused.LoadBytes(pBad->Bytes()));
    EXPECT_FALSE(refused.GetError().IsEmpty());
  }
  // A count far beyond the bytes left is refused before anything is allocated.
  std::string huge = CHvxWriter{}.Bytes();
  // This file has no outlines and no borings, so its last eight bytes are the two counts and the
  // outline count is the first of them. The bytes put in its place are 2147483647 in little-endian
  // order, a positive number, so a check for negative counts alone would not stop it.
  const std::size_t nOutlineCount = huge.size() - 8;
  huge.replace(nOutlineCount, 4, std::string("\xff\xff\xff\x7f", 4));
  EXPECT_FALSE(CHalvernExg().LoadBytes(huge));
}

// Every outline becomes a site: 500 read, 501 are refused with the count and the limit.
TEST(HvxImport, AFileWithMoreSitesThanOneImportTakesIsRefused)
{
  for (const int nSites : {500, 501})
  {
    SCOPED_TRACE(nSites);
    CHvxWriter w;
    // The outlines are plain triangles, so that only their number decides: 500 load and 501 do
    // not.
    w.outlines.assign(static_cast<std::size_t>(nSites),
                      {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)});
    CHalvernExg exg;
    const BOOL bRead = exg.LoadBytes(w.Bytes());
    EXPECT_EQ(bRead, nSites <= 500 ? TRUE : FALSE);
    if (!bRead)
    {
      EXPECT_NE(exg.GetError().Find("현장이 501개입니다. 한 번에 가져올 수 있는 현장은 500개까지입니다"), -1)
          << exg.GetError().GetString();
    }
  }
}

TEST(HvxImport, TheCommandStopsAtACancelledPromptAndEndsOnTheFirstInputPage)
{
  auto* pBox = new CRecordingMessageBox();
  // The scoped services own the recorders, and the raw pointers are kept to queue answers and read
  // the calls while they live.
  CScopedMessageBoxService box{std::unique_ptr<IMessageBoxService>(pBox)};
  auto* pDialogs = new CScriptedFileDialogs();
  CScopedFileDialogService dialogs{std::unique_ptr<IFileDialogService>(pDialogs)};
  ksar::test::TempDir dir;
  CDocAppBase app{"ksartest-hvx"};
  CHvxWriter w;
  w.outlines = TwoOutlines();
  const std::string strGood = dir.File("ground.hvx");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the command opens it.
  std::ofstream(strGood, std::ios::binary) << w.Bytes();

  // Cancel at the new project's save prompt: the modified project stays as it was.
  CKsarDoc* pOld = app.OpenDocumentFile(nullptr);
  pOld->m_pDataStd->m_strProject[0] = "기존 사업";
  pOld->SetModifiedFlag();
  const INT_PTR nSites = pOld->m_pDataStd->GetTempObjSize();
  // The file is chosen before the save prompt appears. That is why one file request is recorded
  // although the user cancels afterwards.
  pDialogs->AddAnswer(strGood.c_str());
  pBox->AddAnswer(IDCANCEL);
  RunHvxImport(app);
  EXPECT_EQ(app.GetDocument(), pOld);
  EXPECT_EQ(pOld->m_pDataStd->m_strProject[0], "기존 사업");
  EXPECT_EQ(pOld->m_pDataStd->GetTempObjSize(), nSites);
  ASSERT_EQ(pDialogs->Requests().size(), 1u);
  EXPECT_EQ(pDialogs->Requests()[0].strTitle, "Import HVX File");
  EXPECT_EQ(pDialogs->Requests()[0].filters[0].patterns, (std::vector<CString>{"*.hvx"}));

  // A damaged file: a new, empty project and the message with the reason.
  pOld->SetModifiedFlag(FALSE);
  const std::string strBad = dir.File("bad.hvx");
  std::ofstream(strBad, std::ios::binary) << w.Bytes().substr(0, 30);
  pDialogs->AddAnswer(strBad.c_str());
  RunHvxImport(app);
  // The new project takes the old one's place before the file is read, so a failed read does not
  // bring the old one back. From here the document is fetched from the application again, as pOld
  // may no longer be valid.
  ASSERT_NE(app.GetDocument(), nullptr);
  EXPECT_NE(app.GetDocument()->m_pDataStd->m_strProject[0], "기존 사업");
  EXPECT_EQ(app.GetDocument()->m_pDataStd->GetTempObjSize(), nSites);
  ASSERT_FALSE(pBox->Calls().empty());
  // The message has to begin with this text; the reason follows the opening parenthesis and is
  // left open here.
  EXPECT_EQ(pBox->Calls().back().text.Find("HVX 파일을 읽을 수 없습니다: bad.hvx ("), 0);

  // A good file: the sites, then the first input page.
  CMainRecorder main;
  app.GetDocument()->SetModifiedFlag(FALSE);
  pDialogs->AddAnswer(strGood.c_str());
  RunHvxImport(app);
  CKsarDoc* pDoc = app.GetDocument();
  ASSERT_NE(pDoc, nullptr);
  EXPECT_EQ(pDoc->m_pDataStd->GetTempObjSize(), nSites + 2);
  EXPECT_EQ(pDoc->GetInputLink().GetCurrentInputMenuID(), 12001u);
  for (UINT nId = 12001; nId <= 12010; ++nId)
    if (CInputPageLink* pPage = pDoc->GetInputLink().GetDialogByMenuID(nId))
    {
      EXPECT_TRUE(pPage->GetUseFlag()) << nId;
    }
  // The size is unsigned, so with fewer than two lines the subtraction below would wrap around.
  ASSERT_GE(main.lines.size(), 2u);
  CString strSelect, strShow;
  strSelect.Format("%u -1", WM_KSAR_SELECT_INPUT_TREE);
  strShow.Format("%u 1202", WM_COMMAND);
  // Earlier messages are left open, but the last two are fixed in order: the input tree's
  // selection with -1 first, then the command 1202.
  EXPECT_EQ(main.lines[main.lines.size() - 2], strSelect);
  EXPECT_EQ(main.lines.back(), strShow);
}
