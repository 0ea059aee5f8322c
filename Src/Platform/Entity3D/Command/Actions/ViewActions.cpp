// Registration of the 3-D view's general actions.
#include "Command/Actions/ViewActions.h"

#include "Command/Actions/CmdActCheck.h"
#include "Command/Actions/CmdActCopyMove.h"
#include "Command/Actions/CmdActDist.h"
#include "Command/Actions/CmdActDistictView.h"
#include "Command/Actions/CmdActDraw.h"
#include "Command/Actions/CmdActEdit.h"
#include "Command/Actions/CmdActExtend.h"
#include "Command/Actions/CmdActFaces.h"
#include "Command/Actions/CmdActLayers.h"
#include "Command/Actions/CmdActScale.h"
#include "Command/Actions/CmdActStretch.h"
#include "Command/Actions/CmdActUnsupported.h"

#include <mutex>

namespace
{

template <class T, class... Args> void Register(LONG nId, Args... args)
{
  RegisterCmdActionIfAbsent(nId, [=] { return std::make_unique<T>(args...); });
}

} // namespace

void RegisterView3DActions()
{
  static std::once_flag once;
  std::call_once(once,
                 []
                 {
                   Register<CCmdActCopyMove>(kViewActionCopy, TRUE);
                   Register<CCmdActCopyMove>(kViewActionMove, FALSE);
                   Register<CCmdActLine>(kViewActionLine);
                   Register<CCmdActPolyline>(kViewActionPolyline);
                   Register<CCmdActText>(kViewActionText);
                   Register<CCmdActDist>(kViewActionDist);
                   Register<CCmdActZzero>(kViewActionZzero);
                   Register<CCmdActLayerOff>(kViewActionLayerOff, FALSE);
                   Register<CCmdActTriangle>(kViewActionTriangle);
                   Register<CCmdActLayerOff>(kViewActionOnlyLayer, TRUE);
                   Register<CCmdActNode>(kViewActionNode, FALSE);
                   Register<CCmdActNode>(kViewActionMultiNode, TRUE);
                   Register<CCmdActObjectChecking>(kViewActionObjectChecking);
                   Register<CCmdActModify>(kViewActionModify);
                   Register<CCmdActVerifySmartData>(kViewActionVerifySmartData);
                   Register<CCmdActRectangle>(kViewActionRectHorizontal, FALSE);
                   Register<CCmdActRectangle>(kViewActionRectVertical, TRUE);
                   Register<CCmdActPurge>(kViewActionPurge);
                   Register<CCmdActSelectedLayerOff>(kViewActionSelectedLayerOff);
                   Register<CCmdActExtrude>(kViewActionExtrude);
                   Register<CCmdActPieceBoundary>(kViewActionPieceBoundary);
                   Register<CCmdActEasyFace>(kViewActionEasyFace);
                   Register<CCmdActAnisotropicScale>(kViewActionAnisotropicScale);
                   Register<CCmdActStretch>(kViewActionStretch, FALSE);
                   Register<CCmdActStretch>(kViewActionSpecialStretch, TRUE);
                   Register<CCmdActExtend>(kViewActionExtend, EExtendKind::Extend);
                   Register<CCmdActExtend>(kViewActionTrim, EExtendKind::Trim);
                   Register<CCmdActExtend>(kViewActionSmartExtend, EExtendKind::Smart);
                   Register<CCmdActEdgeMode>(kViewActionEdgeMode);
                   Register<CCmdActDistictView>(kViewActionDistictView);
                   for (LONG nId : GetUnusedViewActionIds())
                     Register<CCmdActUnused>(nId);
                 });
}
