// The network view: places the nodes, draws the network and animates the packets. The
// handlers only wire the table passes, the layout, the motion and the painter to the window.
#pragma once

#include "platform/device_context.h"
#include "platform/rect.h"
#include "platform/view_window.h"
#include "view/network_painter.h"
#include "view/random15.h"

class CTarvikView : public platform::View {
 public:
  static constexpr int kPacketTimer = 1;
  static constexpr int kPacketPeriodMs = 100;

  explicit CTarvikView(QWidget* parent = nullptr);

  platform::Rect m_rcClient{};
  platform::DC* m_pWndDC = nullptr;
  platform::MemoryDC m_dcMem;
  platform::Bitmap m_bmpCells;
  int m_nNodes = 0;
  int m_nLayoutResolution = 0;
  int m_nDivY = 0;
  int m_nDivX = 0;
  int m_bShowNodeInfo = 0;

  void OnPacketSend();
  void OnPacketStop();
  void OnNodePlace();
  void OnRefresh();
  void OnNodeInfo();
  void OnUpdateNodeInfo(platform::CommandUI& ui);
  void OnResolution800();
  void OnUpdateResolution800(platform::CommandUI& ui);
  void OnResolution1024();
  void OnUpdateResolution1024(platform::CommandUI& ui);

 protected:
  void OnPaint() override;
  void OnTimer(int id) override;
  bool OnEraseBkgnd(platform::DC* dc) override;

 private:
  // Step 8 of a placement: the sprite sheet, its memory context and the client rectangle,
  // once per run.
  void SetUpDrawing();
  void PlaceNodes(int nodeCount, int linkCount);

  // The one source of the layout's random numbers; the view lives for the whole run.
  Random15 m_random;
  NodeTexts m_texts;
};
