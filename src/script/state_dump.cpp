// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/state_dump.h"

#include <QDir>
#include <QJsonArray>

#include "app/main_frame.h"
#include "app/tarvik_app.h"
#include "features/view_features.h"
#include "platform/framework/dialog.h"
#include "platform/framework/env.h"
#include "platform/framework/status_bar.h"
#include "res/resource_ids.h"
#include "view/node_table.h"
#include "view/tarvik_view.h"

namespace {

// The menu items whose check mark and greying the dump shows.
constexpr int kMenuItemsInDump[] = {res::kCmdNodeInfo, res::kCmdResolution800,
                                    res::kCmdResolution1024, res::kCmdViewStatusBar};

// The keys repeat the field names, and whoever reads a dump looks them up by that text.
// fromStdString takes the file name as UTF-8.
QJsonObject DumpAppState(const AppState& s) {
  return {
      {"m_nResolution", s.m_nResolution},
      {"m_nNodeCount", s.m_nNodeCount},
      {"m_nLinkCount", s.m_nLinkCount},
      {"m_bTargetMode", s.m_bTargetMode},
      {"m_bNoSolution", s.m_bNoSolution},
      {"m_bNeedsPlacement", s.m_bNeedsPlacement},
      {"m_strGraphFile", QString::fromStdString(s.m_strGraphFile)},
  };
}

// The client rectangle goes out as its four edges, not as a position and a size. "timer1" is asked
// of the view and is the same condition the tick line tests before each delivery, so false here
// means that a tick would do nothing.
QJsonObject DumpView(const CTarvikView& v) {
  const platform::Rect& rc = v.m_rcClient;
  return {
      {"m_nNodes", v.m_nNodes},
      {"m_nLayoutResolution", v.m_nLayoutResolution},
      {"m_nDivX", v.m_nDivX},
      {"m_nDivY", v.m_nDivY},
      {"m_bShowNodeInfo", v.m_bShowNodeInfo},
      {"m_rcClient", QJsonArray{rc.left, rc.top, rc.right, rc.bottom}},
      {"timer1", v.IsTimerSet(CTarvikView::kPacketTimer)},
  };
}

QJsonArray DumpNodes(const CTarvikView& view, int count) {
  QJsonArray nodes;
  // Nodes count from 1, so entry 0 of the table is left out. The second bound keeps the loop
  // inside the table when count is larger than it.
  for (int n = 1; n <= count && n < kNodeTableSize; ++n) {
    const NodeRecord& r = view.g_nodes[n];
    QJsonArray slotList;
    for (int s = 0; s < kSlotCount; ++s) {
      // A slot with 0 in both fields is left out, so a place in the array is not the slot's number
      // and "s" has to be written: with slot 0 empty and slot 1 filled, the first entry has "s" 1.
      if (r.linkTo[s] == 0 && r.nextHop[s] == 0) continue;
      slotList.append(QJsonObject{
          {"s", s},
          {"linkTo", r.linkTo[s]},
          {"linkValue", static_cast<double>(r.linkValue[s])},
          {"nextHop", r.nextHop[s]},
          {"packetX", r.packetX[s]},
          {"packetY", r.packetY[s]},
          {"prevX", r.prevX[s]},
          {"prevY", r.prevY[s]},
      });
    }
    nodes.append(QJsonObject{{"n", n}, {"x", r.x}, {"y", r.y}, {"slots", slotList}});
  }
  return nodes;
}

// Reading the record does not clear it, so a later dump lists the same messages again along with
// the new ones.
QJsonArray DumpMessages(const platform::Env& env) {
  QJsonArray out;
  for (const platform::MessageRecord& m : env.Messages())
    out.append(QJsonObject{
        {"text", m.text}, {"caption", m.caption}, {"icon", platform::MsgIconName(m.icon)}});
  return out;
}

// No launch is left out, whatever became of it; "started" and "finished" tell the cases apart.
QJsonArray DumpLaunches(const platform::Env& env) {
  QJsonArray out;
  for (const platform::LaunchRecord& l : env.Launches()) {
    QJsonObject launch{{"program", l.program},
                       {"resolved", l.resolved},
                       {"args", QJsonArray::fromStringList(l.args)},
                       {"cwd", l.cwd},
                       {"started", l.started},
                       {"finished", l.finished}};
    // A number once the program has exited; null while it runs or when a signal ended it.
    launch["exitCode"] =
        l.finished && l.signal == 0 && l.exitCode >= 0 ? QJsonValue(l.exitCode) : QJsonValue();
    // These keys appear only when they have something to tell, unlike "exitCode", which is null
    // when there is none. A program ended by signal 15 has a null "exitCode" and "signal" 15.
    if (l.signal != 0) launch["signal"] = l.signal;
    if (l.endedByLater) launch["endedByLater"] = true;
    if (!l.environment.isEmpty()) launch["env"] = QJsonArray::fromStringList(l.environment);
    out.append(launch);
  }
  return out;
}

QJsonObject DumpMenu(const CMainFrame& frame) {
  QJsonObject menu;
  for (int id : kMenuItemsInDump) {
    // Asked of the frame at the time of the dump, so the marks are those that hold now. The id
    // becomes text because the keys of a JSON object are strings.
    const platform::CommandUI ui = frame.UpdateCommand(id);
    menu[QString::number(id)] = QJsonObject{{"checked", ui.Checked()}, {"enabled", ui.Enabled()}};
  }
  return menu;
}

// There is no default label, so a compiler that checks switches can point out a newly added kind.
// A kind without a case is dumped as "control".
const char* KindName(res::ControlKind kind) {
  switch (kind) {
    case res::ControlKind::PushButton:
    case res::ControlKind::DefPushButton: return "button";
    case res::ControlKind::RadioButton: return "radio";
    case res::ControlKind::CheckBox: return "check";
    case res::ControlKind::Edit: return "edit";
    case res::ControlKind::Static: return "static";
    case res::ControlKind::GroupBox: return "group";
    case res::ControlKind::Trackbar: return "trackbar";
    case res::ControlKind::Icon: return "icon";
  }
  return "control";
}

}  // namespace

QJsonObject DumpDialog(platform::Dialog& dialog) {
  QJsonObject controls;
  for (const platform::Control& c : dialog.Controls()) {
    // The controls are keyed by id, so several with this shared id would replace one another.
    if (c.Id() == res::kStaticId) continue;
    // Line ends are shortened, so "a\r\nb" is dumped as "a\nb". Every check state other than 0
    // counts as checked.
    QJsonObject info{{"kind", KindName(c.Kind())},
                     {"text", c.GetWindowText().replace("\r\n", "\n")},
                     {"enabled", c.IsWindowEnabled()},
                     {"checked", c.GetCheck() != 0}};
    // Only a trackbar has a position to report, so other kinds lack this key.
    if (c.Kind() == res::ControlKind::Trackbar) info["value"] = c.GetPos();
    controls[QString::number(c.Id())] = info;
  }
  return {{"id", dialog.TemplateId()}, {"caption", dialog.Caption()}, {"controls", controls}};
}

// The main frame and its view are used without a null test, so the application must have been
// started. openDialog may be null.
QJsonObject DumpState(const CTarvikApp& app, const platform::Env& env,
                      platform::Dialog* openDialog) {
  const CMainFrame& frame = *app.MainFrame();
  const CTarvikView& view = *frame.View();
  // "cwd" is the process's current directory, which can differ from the folder that a script's
  // paths start from.
  QJsonObject dump{
      {"title", frame.GetWindowText()},
      {"status", frame.MessagePaneText()},
      {"statusTooltip", frame.StatusBar()->MessageToolTip()},
      {"cwd", QDir::currentPath()},
      {"app", DumpAppState(app.Context().app)},
      {"view", DumpView(view)},
      {"g_nLayoutState", view.g_nLayoutState},
      {"g_bBitmapLoaded", view.g_bBitmapLoaded},
      {"nodes", DumpNodes(view, view.m_nNodes)},
      {"messages", DumpMessages(env)},
      {"launched", DumpLaunches(env)},
      {"menu", DumpMenu(frame)},
  };
  // Each feature's own fields.
  const ViewFeatures& features = frame.Features();
  // The features write into the same object, so their keys must differ from those above, from each
  // other's and from "dialog", or one value could replace another.
  features.reading.Dump(dump);
  features.check.Dump(dump);
  features.pace.Dump(dump);
  features.figures.Dump(dump);
  features.experiments.Dump(dump);
  features.trace.Dump(dump);
  frame.Features().import.Dump(dump);
  // The key is written even without a dialog: a missing key reads as undefined, not null, and a
  // reader testing for null would take it for something else.
  dump["dialog"] = openDialog ? QJsonValue(DumpDialog(*openDialog)) : QJsonValue(QJsonValue::Null);
  return dump;
}
