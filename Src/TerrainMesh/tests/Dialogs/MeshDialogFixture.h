// What the mesh dialog tests share: a manager over an entity manager with its line and mesh layer
// items, a recording render window, recorded message boxes and scripted file dialogs, and an
// alignment of stations 1,000 m to 1,250 m along +x at a 5 % grade.
#pragma once

#include "Manager/MeshDataStd.h"

#include "Archive.h"
#include "FileDialogService.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "SaveFile.h"
#include "TempDir.h"
#include "VxLtEntityItem.h"
#include "VxManage.h"
#include "VxRenderWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mesh_dialog_test
{

// Stations in millimetres; the planned level rises 5 % from 10 m at the start.
inline void MakeLine(CLineInfo& line, const char* name = "본선")
{
  line.SetName(name);
  line.SetStationStt(1000000.0);
  line.SetDrawStep(5000.0);
  line.SetPointStt(CDPoint(0, 0));
  line.SetPointEnd(CDPoint(250000, 0));
  line.m_arrVip = {{1000000.0, 10000.0, 0.0}, {1250000.0, 10000.0 + 0.05 * 250000.0, 0.0}};
  line.SetSlopePairs({{1000000.0, -0.02, -0.02}});
  line.m_arrEarth = {{1000000.0, 9000.0}, {1250000.0, 9000.0}};
  CString msg;
  EXPECT_TRUE(line.SetDataIp(msg)) << msg.GetString();
}

inline void WriteLines(const std::string& path, CLineInfoApp& app)
{
  CSaveFile file(path.c_str());
  CArchive ar(&file, CArchive::store);
  app.Serialize(ar);
  ar.Close();
  file.Commit();
}

class MeshDialogFixture : public ::testing::Test
{
protected:
  MeshDialogFixture()
      : boxes(new CRecordingMessageBox), boxScope(std::unique_ptr<IMessageBoxService>(boxes)),
        files(new CScriptedFileDialogs), fileScope(std::unique_ptr<IFileDialogService>(files))
  {
    lineItem = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Alignment"));
    meshItem = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Mesh"));
    data.SetLtLineItem(lineItem);
    data.SetLtMeshItem(meshItem);
    wnd.m_pVxManage = &manage;
  }

  // A ".lin" file holding the lines made by fill, answered by the next file dialog.
  template <class Fill> std::string LineFile(const char* name, Fill fill)
  {
    CLineInfoApp app;
    fill(app);
    const std::string path = dir.File(name);
    WriteLines(path, app);
    return path;
  }

  CVxManage manage;
  CMeshDataStd data{&manage};
  CVxRecordingRenderWnd wnd;
  CRecordingMessageBox* boxes;
  CScopedMessageBoxService boxScope;
  CScriptedFileDialogs* files;
  CScopedFileDialogService fileScope;
  ksar::test::TempDir dir;
  CVxLtEntityItem* lineItem = nullptr;
  CVxLtEntityItem* meshItem = nullptr;
};

} // namespace mesh_dialog_test
