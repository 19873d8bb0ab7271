// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/exports/network_export.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamWriter>
#include <algorithm>

#include "features/reading/node_hover.h"
#include "platform/raster/surface.h"
#include "view/network_painter.h"

namespace {

// Turns the routes and the laid-out nodes into text held in memory, leaving the writing to the
// caller. RoutesCsv builds one row per node from the route tree, and GraphMl streams keys, then
// nodes, then edges. Both look up names by node number, counted from 1, and both scan the names
// first so that a label column or key appears only when some node has a label.
QString PathText(const std::vector<int>& path) {
  QStringList parts;
  for (int n : path) parts << QString::number(n);
  return parts.join(' ');
}

// Node n is at index n - 1; a number outside the list gives a shared empty entry, so callers need
// no check. The reference otherwise points into names, which must outlive it.
const features::NodeEntry& Entry(const features::NodeEntries& names, int node) {
  static const features::NodeEntry kNone;
  return node >= 1 && node <= static_cast<int>(names.size())
             ? names[static_cast<std::size_t>(node - 1)]
             : kNone;
}

// A CSV field, in double quotes when it holds a comma, a quote or a line end.
QString CsvField(QString text) {
  if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
    return text;
  // Quotes inside are doubled before the outer pair is added: a"b,c becomes "a""b,c".
  return '"' + text.replace('"', QLatin1String("\"\"")) + '"';
}

}  // namespace

QByteArray RoutesCsv(int nodeCount, const RouteTree& routes, const features::NodeEntries& names) {
  // Decides both the header and every row, so the number of columns stays the same throughout.
  const bool labels = std::any_of(names.begin(), names.end(),
                                  [](const features::NodeEntry& e) { return !e.label.isEmpty(); });
  QByteArray out = labels ? "node,parent,hops,value,path,label\n" : "node,parent,hops,value,path\n";
  // Every node of the network, also those beyond the view's tables.
  for (int n = 1; n <= std::min(nodeCount, kLargestRouteNode); ++n) {
    const NodeRoute r = RouteTo(routes, n);
    QString row = QString::number(n) + ',';
    if (r.Reachable()) {
      // Node 1 is the start of the routes and has no parent, so its field stays empty.
      if (n != 1) row += QString::number(routes.ParentOf(n));
      row += QString(",%1,%2,%3")
                 .arg(r.Hops())
                 .arg(r.value ? FormatRouteValue(*r.value) : QString(), PathText(r.path));
    } else {
      // Together with the comma after the number this gives the same five fields: an unreachable
      // node 4 is written as "4,,,,".
      row += ",,,";
    }
    if (labels) row += ',' + CsvField(Entry(names, n).label);
    out += row.toUtf8() + '\n';
  }
  return out;
}

QByteArray GraphMl(NodeTable table, int nodeCount, int linkCount, const RouteTree& routes,
                   const features::NodeEntries& names) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement("graphml");
  xml.writeDefaultNamespace("http://graphml.graphdrawing.org/xmlns");
  // Attributes have to follow the start of their element directly, before any content or end. The
  // keys are declared ahead of the graph, and each data element below refers to one by its id.
  const auto key = [&](const char* id, const char* scope, const char* name, const char* type) {
    xml.writeStartElement("key");
    xml.writeAttribute("id", id);
    xml.writeAttribute("for", scope);
    xml.writeAttribute("attr.name", name);
    xml.writeAttribute("attr.type", type);
    xml.writeEndElement();
  };
  key("x", "node", "x", "double");
  key("y", "node", "y", "double");
  const bool labels = std::any_of(names.begin(), names.end(),
                                  [](const features::NodeEntry& e) { return !e.label.isEmpty(); });
  const bool places = std::any_of(names.begin(), names.end(), [](const features::NodeEntry& e) {
    return e.geographic.has_value();
  });
  // Optional keys are declared under the same conditions that let a node write the data, so no
  // data element names an undeclared key.
  if (labels) key("label", "node", "label", "string");
  if (places) {
    key("lat", "node", "lat", "double");
    key("lon", "node", "lon", "double");
  }
  key("value", "edge", "value", "double");
  key("routed", "edge", "routed", "boolean");
  xml.writeStartElement("graph");
  xml.writeAttribute("id", "network");
  xml.writeAttribute("edgedefault", "undirected");
  const auto data = [&](const char* k, const QString& v) {
    xml.writeStartElement("data");
    xml.writeAttribute("key", k);
    xml.writeCharacters(v);
    xml.writeEndElement();
  };
  const int last = LastNode(nodeCount);
  for (int n = 1; n <= last; ++n) {
    xml.writeStartElement("node");
    xml.writeAttribute("id", QString::number(n));
    data("x", QString::number(table[n].x, 'g', 15));
    data("y", QString::number(table[n].y, 'g', 15));
    const features::NodeEntry& e = Entry(names, n);
    if (!e.label.isEmpty()) data("label", e.label);
    if (e.geographic) {
      // Latitude is the point's y and longitude its x. The shortest form still reads back as the
      // same double.
      data("lat", QString::number(e.geographic->y(), 'g', QLocale::FloatingPointShortest));
      data("lon", QString::number(e.geographic->x(), 'g', QLocale::FloatingPointShortest));
    }
    xml.writeEndElement();
  }
  for (int n = 1; n <= last; ++n)
    for (int s = 0; s <= LastSlot(linkCount); ++s) {
      // Targets below 1 are skipped along with those past the last node written, so each edge
      // joins two nodes of this file.
      const int t = table[n].linkTo[s];
      // A link to a node that is not laid out would name a node the file does not have.
      if (t < 1 || t > last) continue;
      xml.writeStartElement("edge");
      xml.writeAttribute("id", QString("e%1").arg(s));
      xml.writeAttribute("source", QString::number(n));
      xml.writeAttribute("target", QString::number(t));
      data("value", FormatLinkValue(table[n].linkValue[s]));
      data("routed", RouteUsesLink(routes, n, t) ? "true" : "false");
      xml.writeEndElement();
    }
  // Closes graph, then graphml.
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return out;
}
