#include "view/tarvik_view.h"

#include <array>

#include "res/resource_ids.h"

CTarvikView::CTarvikView(QWidget* parent) : platform::View(parent) {
  static const Entry<CTarvikView> kCommands[] = {
      {res::kCmdPacketSend, &CTarvikView::OnPacketSend},
      {res::kCmdPacketStop, &CTarvikView::OnPacketStop},
      {res::kCmdNodePlace, &CTarvikView::OnNodePlace},
      {res::kCmdRefresh, &CTarvikView::OnRefresh},
      {res::kCmdNodeInfo, &CTarvikView::OnNodeInfo, &CTarvikView::OnUpdateNodeInfo},
      {res::kCmdResolution800, &CTarvikView::OnResolution800, &CTarvikView::OnUpdateResolution800},
      {res::kCmdResolution1024, &CTarvikView::OnResolution1024,
       &CTarvikView::OnUpdateResolution1024},
  };
  AddCommands<CTarvikView>(this, kCommands);
}

void CTarvikView::OnPacketSend() {}
void CTarvikView::OnPacketStop() {}
void CTarvikView::OnNodePlace() {}
void CTarvikView::OnRefresh() {}
void CTarvikView::OnNodeInfo() {}
void CTarvikView::OnUpdateNodeInfo(platform::CommandUI&) {}
void CTarvikView::OnResolution800() {}
void CTarvikView::OnUpdateResolution800(platform::CommandUI&) {}
void CTarvikView::OnResolution1024() {}
void CTarvikView::OnUpdateResolution1024(platform::CommandUI&) {}
void CTarvikView::OnPaint() { platform::View::OnPaint(); }
void CTarvikView::OnTimer(int id) { platform::View::OnTimer(id); }
bool CTarvikView::OnEraseBkgnd(platform::DC* dc) { return platform::View::OnEraseBkgnd(dc); }
