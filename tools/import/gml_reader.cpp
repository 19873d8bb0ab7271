// SPDX-License-Identifier: GPL-3.0-or-later
#include "gml_reader.h"

#include <igraph.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "gml_missing_ends.h"
#include "node_fields.h"
#include "read_error.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

// igraph reports an error through a callback without an argument of ours; for the time of one
// read the callback writes its reason where this thread's reader wants it.
thread_local std::string* t_igraphReason = nullptr;

// The first reason stays: igraph may call the handler again while the error is passed up through
// its callers, and those later calls must not replace the cause. A null t_igraphReason means that
// no reader on this thread wants the text.
void KeepReason(const char* reason, const char*, int, igraph_error_t) {
  if (t_igraphReason != nullptr && t_igraphReason->empty() && reason != nullptr)
    *t_igraphReason = reason;
  // igraph puts its half-built temporaries on a cleanup stack and leaves it to the error handler
  // to free them. As this handler returns instead of aborting, a failed read would leak them
  // without this call.
  IGRAPH_FINALLY_FREE();
}

// igraph's process-wide settings for one read: the attribute table that keeps the file's
// attributes, errors returned rather than aborting the program, warnings unprinted. Restored
// on every way out.
class IgraphSession {
 public:
  // Each igraph setter returns the setting it replaces, so the initializers install the new value
  // and keep the old one in a single step.
  explicit IgraphSession(std::string* reason)
      : m_table(igraph_set_attribute_table(&igraph_cattribute_table)),
        m_errors(igraph_set_error_handler(KeepReason)),
        m_warnings(igraph_set_warning_handler(igraph_warning_handler_ignore)),
        m_previousReason(t_igraphReason) {
    t_igraphReason = reason;
  }
  // Undone in the reverse order of the constructor. Putting back m_previousReason rather than null
  // lets sessions nest on one thread.
  ~IgraphSession() {
    t_igraphReason = m_previousReason;
    igraph_set_warning_handler(m_warnings);
    igraph_set_error_handler(m_errors);
    igraph_set_attribute_table(m_table);
  }
  // A copy would restore the settings a second time, perhaps over those of a later session.
  IgraphSession(const IgraphSession&) = delete;
  IgraphSession& operator=(const IgraphSession&) = delete;

 private:
  igraph_attribute_table_t* m_table;
  igraph_error_handler_t* m_errors;
  igraph_warning_handler_t* m_warnings;
  std::string* m_previousReason;
};

// igraph_destroy frees what igraph holds inside the struct, delete frees the struct itself. A
// Graph may therefore own only a struct that igraph has finished building.
struct GraphDeleter {
  void operator()(igraph_t* graph) const {
    igraph_destroy(graph);
    delete graph;
  }
};
using Graph = std::unique_ptr<igraph_t, GraphDeleter>;

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// The two vectors run in parallel: types[i] is the type of names[i].
struct AttributeNames {
  std::vector<std::string> names;
  std::vector<igraph_attribute_type_t> types;
};

// Copies both lists, because ListAttributes destroys the igraph vectors before its caller uses the
// result.
AttributeNames Names(const igraph_strvector_t& names, const igraph_vector_int_t& types) {
  AttributeNames out;
  for (igraph_integer_t i = 0; i < igraph_strvector_size(&names); ++i) {
    out.names.emplace_back(igraph_strvector_get(&names, i));
    out.types.push_back(static_cast<igraph_attribute_type_t>(VECTOR(types)[i]));
  }
  return out;
}

// The vertex and edge attributes of `graph`, by name and type.
std::pair<AttributeNames, AttributeNames> ListAttributes(const igraph_t& graph) {
  // igraph lists the attributes of graph, vertices and edges in one call, so the graph's own pair
  // is needed here too, though it is not returned.
  igraph_strvector_t gn, vn, en;
  igraph_vector_int_t gt, vt, et;
  igraph_strvector_init(&gn, 0);
  igraph_strvector_init(&vn, 0);
  igraph_strvector_init(&en, 0);
  igraph_vector_int_init(&gt, 0);
  igraph_vector_int_init(&vt, 0);
  igraph_vector_int_init(&et, 0);
  // The status is held back until the six vectors are destroyed. Throwing right here would leak
  // them, as they are plain C structs without destructors.
  const igraph_error_t status = igraph_cattribute_list(&graph, &gn, &gt, &vn, &vt, &en, &et);
  std::pair<AttributeNames, AttributeNames> out;
  if (status == IGRAPH_SUCCESS) out = {Names(vn, vt), Names(en, et)};
  for (igraph_strvector_t* v : {&gn, &vn, &en}) igraph_strvector_destroy(v);
  for (igraph_vector_int_t* v : {&gt, &vt, &et}) igraph_vector_int_destroy(v);
  if (status != IGRAPH_SUCCESS) Unreadable("the file's attributes cannot be listed");
  return out;
}

// The attributes of vertex or edge `index` that it has: igraph gives a missing number as NaN and
// a missing string as "".
std::map<std::string, AttributeValue> Values(const igraph_t& graph, const AttributeNames& names,
                                             igraph_integer_t index, bool vertex) {
  std::map<std::string, AttributeValue> out;
  for (std::size_t i = 0; i < names.names.size(); ++i) {
    const char* name = names.names[i].c_str();
    if (names.types[i] == IGRAPH_ATTRIBUTE_NUMERIC) {
      const double v = vertex ? VAN(&graph, name, index) : EAN(&graph, name, index);
      // A number is kept both as text and as value; the text is made anew by NumberText, so 2.50
      // in the file becomes "2.5".
      if (!std::isnan(v)) out[name] = {NumberText(v), v};
    } else if (names.types[i] == IGRAPH_ATTRIBUTE_STRING) {
      // Copied into a string, since igraph returns a pointer into the graph's own storage.
      std::string text = vertex ? VAS(&graph, name, index) : EAS(&graph, name, index);
      if (text.size() > kMaxFieldBytes)
        Unreadable(std::string(vertex ? "a node's " : "a link's ") + name + " of more than " +
                   std::to_string(kMaxFieldBytes) + " bytes");
      // A string that reads as a number carries that number too, so a quoted weight can still
      // serve as a link value.
      if (!text.empty()) out[name] = {text, ParseNumber(text)};
    } else if (names.types[i] == IGRAPH_ATTRIBUTE_BOOLEAN) {
      const bool b = vertex ? VAB(&graph, name, index) : EAB(&graph, name, index);
      // A boolean has text but no number, so NumericLinkAttributes does not offer it as a source
      // of link values.
      out[name] = {b ? "true" : "false", std::nullopt};
    }
  }
  return out;
}

// Read while an IgraphSession keeping `reason` is in force, which must outlive the graph.
Graph Parse(std::string_view text, const std::string& reason) {
  // fmemopen reads straight from the caller's buffer, which must stay alive until the parse is
  // over. Mode "r" never writes to it, which is what makes the const_cast admissible.
  std::unique_ptr<FILE, FileCloser> stream(
      fmemopen(const_cast<char*>(text.data()), text.size(), "r"));
  if (!stream) Unreadable("the text cannot be read as a stream");
  // Until igraph has built the graph there is nothing in it to destroy: on failure it frees
  // what it built itself.
  auto storage = std::make_unique<igraph_t>();
  // During this call KeepReason fills `reason`, which the caller handed to the session; it is
  // still empty if igraph failed without giving one.
  if (igraph_read_graph_gml(storage.get(), stream.get()) != IGRAPH_SUCCESS)
    Unreadable(reason.empty() ? "not a GML file" : reason);
  // From here on GraphDeleter is the owner, and igraph_destroy runs on every way out.
  return Graph(storage.release());
}

}  // namespace

std::string NumberText(double value) {
  char buffer[64];
  // Without a format argument to_chars picks the shortest text that reads back the same, whatever
  // the locale. A double takes at most 24 characters, as in -1.7976931348623157e+308, so the
  // buffer cannot run out. No terminating zero is written, hence the end pointer below.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

SourceNetwork ReadGml(std::string_view text) {
  if (text.size() > kMaxInputBytes) Unreadable("the file is too large");
  if (text.empty()) Unreadable("the file is empty");
  // The scan keeps the length of the text, so the stream made from it is no more empty than the
  // input checked above.
  const GmlWithoutMissingEnds read = CutLinksToMissingNodes(text);
  // The order of these three locals matters. They are destroyed in reverse: the graph goes while
  // igraph's attribute table is still set, which it needs to free the attributes, then the
  // session, and last the string the session points to.
  std::string reason;
  const IgraphSession session(&reason);
  const Graph graph = Parse(read.text, reason);
  const igraph_integer_t nodes = igraph_vcount(graph.get());
  // The counts are checked before any attribute is copied, so an oversized graph costs no more
  // than igraph's own copy of it.
  if (static_cast<std::size_t>(nodes) > kMaxNodes)
    Unusable(std::to_string(nodes) + " nodes; a graph file numbers at most " +
             std::to_string(kMaxNodes));
  const igraph_integer_t links = igraph_ecount(graph.get());
  if (static_cast<std::size_t>(links) > kMaxLinks)
    Unusable(std::to_string(links) + " links; at most " + std::to_string(kMaxLinks) + " are read");
  const auto [vertexNames, edgeNames] = ListAttributes(*graph);
  SourceNetwork network;
  for (igraph_integer_t v = 0; v < nodes; ++v) {
    std::map<std::string, AttributeValue> values = Values(*graph, vertexNames, v, true);
    SourceNode node;
    // The id becomes the node's name and is taken out of the map, so FillNodeFields does not see
    // it among the other attributes.
    if (auto id = values.find("id"); id != values.end()) {
      node.id = id->second.text;
      values.erase(id);
    } else {
      // Without an id the node is named by its position counted from 0, so the third node is "2".
      node.id = std::to_string(v);
    }
    FillNodeFields(values, node);
    network.nodes.push_back(std::move(node));
  }
  const bool directed = igraph_is_directed(graph.get());
  for (igraph_integer_t e = 0; e < links; ++e) {
    igraph_integer_t from = IGRAPH_FROM(graph.get(), e), to = IGRAPH_TO(graph.get(), e);
    // Vertex numbers follow the file's order, so the smaller one is the end that came first: an
    // undirected link igraph holds as 5 to 2 is given as 2 to 5. A directed link keeps its
    // direction.
    if (!directed && to < from) std::swap(from, to);
    // The loop above pushed vertex v at position v, so igraph's vertex numbers index network.nodes
    // directly.
    SourceLink link{network.nodes[static_cast<std::size_t>(from)].id,
                    network.nodes[static_cast<std::size_t>(to)].id,
                    {},
                    Values(*graph, edgeNames, e, false)};
    network.links.push_back(std::move(link));
  }
  // These ends are taken as text, since at least one of them has no node to look up. They come
  // last so that the links igraph read keep their order.
  for (const auto& [from, to] : read.cut) network.links.push_back({from, to, {}, {}});
  return network;
}

}  // namespace kestrane::import
