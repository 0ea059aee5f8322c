// The ten sections of the calculation benchmark (the strut-and-deck and the anchored CIP sections,
// each five times with the ground 0 to 0.8 m lower), analysed once in a private temporary folder,
// and the writing of their calculation workbooks: shared by the benchmarks that time the workbooks
// alone and within the whole output.
#pragma once

#include "Fixture/CheckedSections.h"

#include "Generator/OutDesignReport.h"
#include "Options/OutDesignOptionSheet.h"
#include "Root/KsarOutDesignStd.h"

#include "Control/WorkbookJob.h"
#include "Control/XLControl.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "InputDocument.h"
#include "OutputWorkers.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Run/SxrRun.h"
#include "Section/AnalysisFileName.h"
#include "Site/KsarObj.h"
#include "TempDir.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ksar::bench
{
constexpr int kSections = 10;

class CBenchDocument : public IInputDocument
{
public:
  void SetModifiedFlag(BOOL) override {}
  CString GetPathName() const override { return m_strPath; }
  CString GetTitle() const override { return "prj"; }
  CString m_strPath;
};

struct CBenchSection
{
  CBenchSection(int i, const std::filesystem::path& folder)
  {
    const double dLower = 0.2 * (i / 2);
    if (i % 2 == 0)
      pStrutDeck = std::make_unique<ksar::test::CStrutDeckSection>(dLower);
    else
      pAnchoredCip = std::make_unique<ksar::test::CAnchoredCipSection>(dLower);
    ksar::test::CCalcSection& fx = Fx();
    std::filesystem::create_directories(folder);
    doc.m_strPath = (folder / "prj.nvk").string().c_str();
    calc = std::make_unique<CKsarCalcStd>(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    calc->m_pDBDataStd = &fx.Project().Catalogue();
    std.m_pDataStd = &fx.Root();
    std.m_pDBDataStd = &fx.Project().Catalogue();
    std.m_pCalcStd = calc.get();
    std.m_pDoc = &doc;
    std.m_nTmpObj = 0;
    std.m_pOptionSheet->SetAppendix(FALSE);
  }
  ksar::test::CCalcSection& Fx()
  {
    return pStrutDeck ? static_cast<ksar::test::CCalcSection&>(*pStrutDeck) : *pAnchoredCip;
  }
  std::string File(AnalysisFileKind kind)
  {
    CKsarObj& site = Fx().Site();
    const LONG nSide = Fx().SideIndex();
    return GetAnalysisFileName(doc.m_strPath, &site, site.GetIdxAnalysis(site.GetAnalysisByElas(nSide)),
                               site.GetAnalysisSoilInfoIndex(nSide), kind, FALSE)
        .str();
  }

  std::unique_ptr<ksar::test::CStrutDeckSection> pStrutDeck;
  std::unique_ptr<ksar::test::CAnchoredCipSection> pAnchoredCip;
  std::unique_ptr<CKsarCalcStd> calc;
  CBenchDocument doc;
  CKsarOutDesignStd std;
};

// The ten sections, each with its project folder, deck and analysis files; built once.
class CBenchProject
{
public:
  CBenchProject()
  {
    for (int i = 0; i < kSections; ++i)
    {
      CString strFolder;
      strFolder.Format("section%d", i);
      auto p = std::make_unique<CBenchSection>(i, m_dir.Path() / strFolder.str());
      const std::string deck = p->File(AnalysisFileKind::Input);
      if (!p->calc->m_pSectionFem->MakeInputData(deck.c_str(), 0))
        throw std::runtime_error("the bridge wrote no deck");
      CSxrRequest request;
      request.m_arrArgument = {deck};
      request.m_strWorkingFolder = std::filesystem::path(deck).parent_path().string();
      if (RunSxr(request).m_nExit != SxrExit::Done)
        throw std::runtime_error("the engine refused a deck");
      m_arrSection.push_back(std::move(p));
    }
  }

  ksar::test::TempDir m_dir;
  std::vector<std::unique_ptr<CBenchSection>> m_arrSection;
};

inline CBenchProject& Project()
{
  static CBenchProject project;
  return project;
}

inline double ReadAndCalculate(CBenchProject& project)
{
  const auto start = std::chrono::steady_clock::now();
  for (auto& p : project.m_arrSection)
  {
    CTDM_Manager& model = *p->Fx().Site().GetSoilTDMManager(p->Fx().SideIndex(), FALSE);
    if (model.ReadOutput(p->File(AnalysisFileKind::Output).c_str(), FALSE) != TDMReadStatus::Read)
      throw std::runtime_error("the engine's results could not be read");
    p->calc->CalculateAll(0);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The ten sections' workbooks, every item on, filled one after the other into the queue, which
// saves each (with bSave, as report.xlsx in its section's folder) while the next is filled, with its
// pictures rendered on nWorkers threads; adds their sheets and pictures to the counts as they are
// filled.
inline void AddDesignWorkbooks(CBenchProject& project, CWorkbookJobQueue& saves, bool bSave, double& dSheets,
                               double& dPictures, int nWorkers)
{
  for (auto& pSection : project.m_arrSection)
  {
    CBenchSection& p = *pSection;
    const auto fill = [&](CXLControl& xl)
    {
      xl.GetWorkbook()->GetContext().nPictureWorkers = nWorkers;
      const LONG nSide = p.Fx().SideIndex();
      if (p.std.m_pReport->MakeDesignReport(&xl, p.std.GetAnalysis(nSide), nSide) !=
          EDesignReportResult::Written)
        throw std::runtime_error("a workbook was not written");
      const CSheetWorkbook& book = *xl.GetWorkbook();
      dSheets += book.GetSheetCount();
      for (int i = 0; i < book.GetSheetCount(); ++i)
        dPictures += static_cast<double>(book.GetSheet(i)->GetPictures().size());
      return bSave;
    };
    const CString strPath =
        (std::filesystem::path(p.doc.m_strPath.str()).parent_path() / "report.xlsx").string().c_str();
    saves.Add(strPath, fill, "fill", CString(),
              [bSave](const CWorkbookJobOutcome& outcome)
              {
                if (outcome.result != (bSave ? EWorkbookJob::Saved : EWorkbookJob::NotFilled))
                  throw std::runtime_error(("a workbook was not saved: " + outcome.strError).str());
              });
  }
}

// The ten sections' workbooks as AddDesignWorkbooks adds them, on a queue of their own with at most
// nWorkers saves under way, every save finished.
inline void WriteDesignWorkbooks(CBenchProject& project, bool bSave, double& dSheets, double& dPictures,
                                 int nWorkers = GetOutputWorkers())
{
  CWorkbookJobQueue saves(nWorkers);
  AddDesignWorkbooks(project, saves, bSave, dSheets, dPictures, nWorkers);
  saves.Finish();
}
} // namespace ksar::bench
