// A small scene for the render window's tests: a manager with a face layer and a line layer, and a
// render window of 400 x 300 pixels looking at it without a display.
#pragma once

#include "View/CmdRenderWnd.h"

#include "Guid.h"
#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxManage.h"
#include "VxRenderData.h"
#include "Window/Messages.h"

#include <gtest/gtest.h>

#include <cmath>

class RenderScene : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetGuidTestSequence(true, 1);
    pFaces = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem, "faces");
    pLines = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem, "lines");
    wnd.SetVxManage(&manage);
    wnd.SetSize(400, 300);
  }
  void TearDown() override { SetGuidTestSequence(false); }

  // A square face of side 2 * h round (cx, cy) at height z.
  CVxEttFace* AddFace(double cx, double cy, double z, double h, CVxLtEntityItem* pLayer = nullptr)
  {
    auto* pFace = new CVxEttFace;
    pFace->SetRectangle(CVector(cx - h, cy - h, z), CVector(cx + h, cy - h, z), CVector(cx + h, cy + h, z),
                        CVector(cx - h, cy + h, z));
    (pLayer ? pLayer : pFaces)->TakeLtEtt(pFace);
    return pFace;
  }
  CVxEttEdge* AddEdge(const CVector& a, const CVector& b)
  {
    auto* pEdge = new CVxEttEdge(a, b);
    pLines->TakeLtEtt(pEdge);
    return pEdge;
  }
  // The client pixel of a model point.
  CPoint PixelOf(const CVector& p)
  {
    double sx, sy, depth;
    wnd.PrepareCamera().Project(p, sx, sy, depth);
    return CPoint(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)));
  }

  CVxManage manage;
  CCmdRenderWnd wnd;
  CVxLtEntityItem* pFaces = nullptr;
  CVxLtEntityItem* pLines = nullptr;
};

// The view matrix of a camera, for comparisons.
inline void ExpectSameView(const CVxCamera& a, const CVxCamera& b, double tol)
{
  double ma[16], mb[16], pa[16], pb[16];
  a.GetViewMatrix(ma);
  b.GetViewMatrix(mb);
  a.GetProjectionMatrix(pa);
  b.GetProjectionMatrix(pb);
  for (int i = 0; i < 16; ++i)
  {
    EXPECT_NEAR(ma[i], mb[i], tol * std::max(1.0, std::fabs(ma[i]))) << "view matrix entry " << i;
    EXPECT_NEAR(pa[i], pb[i], tol * std::max(1.0, std::fabs(pa[i]))) << "projection entry " << i;
  }
}
