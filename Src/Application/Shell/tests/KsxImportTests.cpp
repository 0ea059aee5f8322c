// The exchange-file import: both producers' files read whole and applied to a new project, the
// faults of the import mended (groups appended, nothing half-applied, a cancelled prompt stops it).
#include "Document/DocAppBase.h"
#include "Document/KsarDoc.h"
#include "Import/KsxFile.h"
#include "Import/KsxImport.h"

#include "Ground/KsarGroundInfo.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Archive.h"
#include "File.h"
#include "FileDialogService.h"
#include "MessageBox.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

// An exchange file as the bridge-design programs write it.
class CKsxWriter
{
public:
  CKsxWriter() : m_ar(&m_file, CArchive::store) {}

  CKsxWriter& Text(const char* psz)
  {
    m_ar << CString(psz);
    return *this;
  }
  CKsxWriter& Int(int n)
  {
    m_ar << n;
    return *this;
  }
  CKsxWriter& Double(double d)
  {
    m_ar << d;
    return *this;
  }
  // A line of the given points (x, 0, z), one segment between each two.
  CKsxWriter& Line(std::initializer_list<std::pair<double, double>> points)
  {
    CTwinVectorArray line;
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points)
    {
      if (prev)
        line.Add(CTwinVector(CVector(prev->first, 0, prev->second), CVector(p.first, 0, p.second)));
      prev = &p;
    }
    line.Serialize(m_ar);
    return *this;
  }
  CKsxWriter& Boring(const char* pszName, int nLayers)
  {
    CBoringDataEx boring;
    boring.m_strName = pszName;
    for (int i = 0; i < nLayers; ++i)
    {
      auto* pLayer = new CBoringData;
      pLayer->m_nNValue = 10 * (i + 1);
      pLayer->m_dDepth = 2.0 * (i + 1);
      boring.m_arrBoring.Add(pLayer);
    }
    boring.Serialize(m_ar);
    return *this;
  }
  // A Pondrel2007 site record: kind, name, the ground line, then what the kind carries.
  CKsxWriter& PondrelSite(const char* pszKind, const char* pszName, int nPierEntries = 0)
  {
    Int(7).Text(pszKind).Text(pszName);
    Line({{0, 0}, {0.00005, 0}, {10, 0}, {20, -1}}); // the middle segment is below 0.0001
    Line({{0, 5}});
    if (CString(pszKind) == "ABUT")
      Line({{1, 1}, {2, 2}});
    else
    {
      Int(nPierEntries);
      for (int i = 0; i < nPierEntries; ++i)
        Line({{0, 0}, {1, 1}}).Line({{2, 2}, {3, 3}}).Double(1.5).Double(2.5);
    }
    Line({{0, -10}, {20, -10}});
    return Double(0.5).Boring("BH-1", 2);
  }
  CKsxWriter& VostrigSite()
  {
    Int(3).Text("P1").Text("ignored");
    Line({{0, 0}, {30, 0}}).Line({{0, 1}}).Line({{0, 2}}).Line({{0, -8}, {30, -8}});
    return Double(0.0).Boring("BH-V", 1);
  }

  std::string Bytes()
  {
    m_ar.Close();
    const ULONGLONG nSize = m_file.GetLength();
    std::string bytes(static_cast<std::size_t>(nSize), '\0');
    m_file.SeekToBegin();
    m_file.Read(bytes.data(), static_cast<UINT>(nSize));
    return bytes;
  }

private:
  CMemFile m_file;
  CArchive m_ar;
};

std::string PondrelFile()
{
  CKsxWriter w;
  w.Text("Pondrel2007").Int(1).Text("다리 공사").Text("ignored").Text("발주처").Text("시공사").Text("현장").Text("설계사");
  w.Int(2).PondrelSite("ABUT", "").PondrelSite("PIER", "P1 가시설", 2);
  return w.Bytes();
}

std::string VostrigFile()
{
  CKsxWriter w;
  w.Text("Vostrig").Int(1).Text("a").Text("b").Text("c").Text("d").Text("e");
  w.Int(2).Int(3).VostrigSite().VostrigSite().VostrigSite().Int(2).VostrigSite().VostrigSite();
  return w.Bytes();
}

} // namespace

// The sites of all groups count: 2 groups of 250 read, one site more is refused with the count.
TEST(KsxImport, AFileWithMoreSitesThanOneImportTakesIsRefused)
{
  for (const int nLastGroup : {250, 251})
  {
    SCOPED_TRACE(nLastGroup);
    CKsxWriter w;
    w.Text("Vostrig").Int(1).Text("a").Text("b").Text("c").Text("d").Text("e").Int(2).Int(250);
    for (int i = 0; i < 250; ++i)
      w.VostrigSite();
    w.Int(nLastGroup);
    for (int i = 0; i < nLastGroup; ++i)
      w.VostrigSite();
    CKsxFile file;
    CString strReason;
    const BOOL bRead = ParseKsxBytes(w.Bytes(), file, strReason);
    EXPECT_EQ(bRead, nLastGroup == 250 ? TRUE : FALSE);
    EXPECT_EQ(file.sites.size(), nLastGroup == 250 ? 500u : 0u);
    if (!bRead)
    {
      EXPECT_EQ(strReason.Find("현장이 501개입니다. 한 번에 가져올 수 있는 현장은 500개까지입니다"), 0)
          << strReason.GetString();
    }
  }
}

TEST(KsxImport, PondrelSitesNamesLinesAndBorings)
{
  CKsxFile file;
  CString strReason;
  ASSERT_TRUE(ParseKsxBytes(PondrelFile(), file, strReason)) << strReason.GetString();
  EXPECT_EQ(file.producer, KsxProducer::Pondrel);
  ASSERT_EQ(file.sites.size(), 2u);
  // The short segment of the ground line is gone.
  EXPECT_EQ(file.sites[0]->ground.GetSize(), 2);

  CKsarDoc doc;
  doc.OnNewDocument();
  ApplyKsxFile(doc, file);
  CKsarDataStd& data = *doc.m_pDataStd;
  EXPECT_EQ(data.m_strProject[0], "다리 공사");
  EXPECT_EQ(data.m_strProject[1], "발주처");
  EXPECT_EQ(data.m_strProject[4], "설계사");
  EXPECT_TRUE(data.m_bImportProject);
  ASSERT_EQ(data.GetTempObjSize(), 2);
  CKsarObj* pAbut = data.GetTempObj(0);
  CKsarObj* pPier = data.GetTempObj(1);
  EXPECT_EQ(pAbut->GetName(), "가시설1");
  EXPECT_EQ(pAbut->GetDescription(), "ABUT");
  EXPECT_EQ(pPier->GetName(), "P1 가시설");
  // The ground set gives the upper points, the lower set the level of the lower ones.
  ASSERT_EQ(pAbut->m_arrIPUpper.GetSize(), 2);
  EXPECT_DOUBLE_EQ(pAbut->m_arrIPUpper[1].x, 10.0);
  ASSERT_EQ(pAbut->m_arrIPLower.GetSize(), 2);
  EXPECT_DOUBLE_EQ(pAbut->m_arrIPLower[1].z, -10.0);
  ASSERT_EQ(pPier->GetBoringSize(), 2);
  EXPECT_DOUBLE_EQ(pPier->GetBoring(1)->m_dDepth, 4.0);
  EXPECT_TRUE(doc.IsModified());
}

TEST(KsxImport, VostrigGroupsAreAppendedAndUnknownTagsImportNothing)
{
  CKsxFile file;
  CString strReason;
  ASSERT_TRUE(ParseKsxBytes(VostrigFile(), file, strReason)) << strReason.GetString();
  CKsarDoc reference;
  reference.OnNewDocument();
  reference.m_pDataStd->MakeTempObj(1);
  const CString strDefaultName = reference.m_pDataStd->GetTempObj(0)->GetName();
  CKsarDoc doc;
  doc.OnNewDocument();
  ApplyKsxFile(doc, file);
  ASSERT_EQ(doc.m_pDataStd->GetTempObjSize(), 5);
  EXPECT_EQ(doc.m_pDataStd->m_strProject[2], "c");
  EXPECT_EQ(doc.m_pDataStd->GetTempObj(0)->GetName(), strDefaultName); // the names are not taken
  EXPECT_EQ(doc.m_pDataStd->GetTempObj(4)->GetBoringSize(), 1);

  CKsxWriter other;
  other.Text("Bridge2010").Int(1).Text("x");
  CKsxFile unknown;
  ASSERT_TRUE(ParseKsxBytes(other.Bytes(), unknown, strReason));
  EXPECT_EQ(unknown.producer, KsxProducer::None);
  CKsarDoc fresh;
  fresh.OnNewDocument();
  const INT_PTR nSites = fresh.m_pDataStd->GetTempObjSize();
  ApplyKsxFile(fresh, unknown);
  EXPECT_EQ(fresh.m_pDataStd->GetTempObjSize(), nSites);
  EXPECT_FALSE(fresh.m_pDataStd->m_bImportProject);
  EXPECT_TRUE(fresh.IsModified());
}

TEST(KsxImport, EveryTruncatedFileIsRefusedWhole)
{
  for (const std::string& full : {PondrelFile(), VostrigFile()})
    for (std::size_t n = 0; n < full.size(); ++n)
    {
      CKsxFile file;
      file.strProject[0] = "untouched";
      CString strReason;
      ASSERT_FALSE(ParseKsxBytes(full.substr(0, n), file, strReason)) << n << " of " << full.size();
      EXPECT_FALSE(strReason.IsEmpty());
      EXPECT_EQ(file.strProject[0], "untouched");
      EXPECT_TRUE(file.sites.empty());
    }
}

TEST(KsxImport, TheCommandStopsAtACancelledPromptAndImportsIntoANewProject)
{
  auto* pBox = new CRecordingMessageBox();
  CScopedMessageBoxService box{std::unique_ptr<IMessageBoxService>(pBox)};
  auto* pDialogs = new CScriptedFileDialogs();
  CScopedFileDialogService dialogs{std::unique_ptr<IFileDialogService>(pDialogs)};
  ksar::test::TempDir dir;
  CDocAppBase app{"ksartest-ksx"};

  // Cancel at the save prompt: the modified project stays and no file is asked for.
  CKsarDoc* pOld = app.OpenDocumentFile(nullptr);
  pOld->m_pDataStd->m_strProject[0] = "기존 사업";
  pOld->SetModifiedFlag();
  pBox->AddAnswer(IDCANCEL);
  RunKsxImport(app);
  EXPECT_EQ(app.GetDocument(), pOld);
  EXPECT_EQ(pOld->m_pDataStd->m_strProject[0], "기존 사업");
  EXPECT_TRUE(pDialogs->Requests().empty());

  // A damaged file: a new, empty project and the message with the reason.
  pOld->SetModifiedFlag(FALSE);
  const std::string strBad = dir.File("bad.ksx");
  std::ofstream(strBad, std::ios::binary) << PondrelFile().substr(0, 40);
  pDialogs->AddAnswer(strBad.c_str());
  RunKsxImport(app);
  ASSERT_NE(app.GetDocument(), nullptr);
  EXPECT_NE(app.GetDocument()->m_pDataStd->m_strProject[0], "기존 사업");
  ASSERT_FALSE(pBox->Calls().empty());
  EXPECT_EQ(pBox->Calls().back().text.Find("ksx 파일을 읽을 수 없습니다: bad.ksx ("), 0);
  ASSERT_EQ(pDialogs->Requests().size(), 1u);
  EXPECT_EQ(pDialogs->Requests()[0].strTitle, "ksx file import...");

  // A good file goes into the new project.
  const std::string strGood = dir.File("bridge.ksx");
  std::ofstream(strGood, std::ios::binary) << PondrelFile();
  pDialogs->AddAnswer(strGood.c_str());
  RunKsxImport(app);
  ASSERT_NE(app.GetDocument(), nullptr);
  EXPECT_EQ(app.GetDocument()->m_pDataStd->m_strProject[0], "다리 공사");
  EXPECT_EQ(app.GetDocument()->m_pDataStd->GetTempObjSize(), 2);
  EXPECT_TRUE(app.GetDocument()->IsModified());
}
