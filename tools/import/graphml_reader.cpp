// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphml_reader.h"

#include <libxml/xmlreader.h>

#include <cstring>
#include <memory>
#include <optional>
#include <unordered_set>

#include "node_fields.h"
#include "read_error.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

// A declared <key>. `name` is what the attribute is called in the result; `numeric` makes a value
// that is no number an error. An empty `fallback` string is a default in its own right, unlike
// nullopt.
struct Key {
  std::string name;
  bool numeric = false;
  std::optional<std::string> fallback;  // the key's <default>
};

// Other stands for no open node or edge; data met in that state is passed over.
enum class Owner { Node, Edge, Other };

struct ReaderDeleter {
  void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};

// The first error libxml2 reports, with its line; libxml2 calls back with the reader's own
// argument, so nothing outside the reading holds it.
struct XmlFault {
  // An empty message means that no error has been seen yet, so a recorded fault must have some
  // text.
  std::string message;
  int line = 0;
};

// Warnings are passed over, while recoverable errors count as much as fatal ones. Later errors are
// often consequences of the first, so the first is the one kept.
void KeepFirstFault(void* argument, xmlError* error) {
  auto* fault = static_cast<XmlFault*>(argument);
  if (!fault->message.empty() || error == nullptr || error->level < XML_ERR_ERROR) return;
  fault->message = error->message ? error->message : "malformed XML";
  while (!fault->message.empty() && fault->message.back() == '\n') fault->message.pop_back();
  fault->line = error->line;
}

// Follows the reader's events with a little state: the graph's depth, the open node or edge, and
// the open data or default element. A start event pushes the node or link onto m_network at once,
// text gathers in m_text, and the end event files the collected attributes into that last record.
// libxml2 holds the address of m_fault, so the object must stay where it was built.
class GraphMlReading {
 public:
  explicit GraphMlReading(std::string_view text);
  SourceNetwork Run();

 private:
  // Gives "" for a missing attribute as well as for an empty one; callers treat both alike.
  std::string Attribute(const char* name) const;
  std::string_view LocalName() const;
  [[noreturn]] void Fail(const std::string& reason) const;
  void OnElement();
  void OnEndElement();
  void OnText();
  void StartKey();
  void StartGraph();
  void StartNode();
  void StartEdge();
  void StartData();
  void FinishData();
  void FinishOwner();
  std::map<std::string, AttributeValue> WithDefaults(Owner owner,
                                                     std::map<std::string, AttributeValue> data);
  AttributeValue Value(const Key& key, std::string text) const;

  std::unique_ptr<xmlTextReader, ReaderDeleter> m_reader;
  XmlFault m_fault;
  // Keyed by the key's id, which is what <data key="..."> refers to. Nodes and edges have separate
  // maps because a key is declared for one of them or for both.
  std::map<std::string, Key> m_nodeKeys, m_edgeKeys;
  SourceNetwork m_network;
  // Finds a repeated node id without a search through m_network.nodes.
  std::unordered_set<std::string> m_nodeIds;
  int m_graphDepth = -1;         // the depth of the graph being read, -1 before it, -2 after it
  Owner m_owner = Owner::Other;  // the node or edge whose data is being read
  std::map<std::string, AttributeValue> m_data;
  // Set only while a <data> of a node or edge is open; OnText and FinishData take nullopt as the
  // sign to ignore what they are given.
  std::optional<std::string> m_dataKey;
  std::string m_lastKey;  // the key a <default> belongs to
  bool m_inDefault = false;
  std::string m_text;
};

// The length goes to libxml2 as an int, so the text must be bounded beforehand; ReadGraphMl holds
// it to kMaxInputBytes.
GraphMlReading::GraphMlReading(std::string_view text) {
  // No entity substitution, no DTD loading, no network: the defaults leave entities alone.
  m_reader.reset(xmlReaderForMemory(text.data(), static_cast<int>(text.size()), "input.graphml",
                                    nullptr, XML_PARSE_NONET | XML_PARSE_NOWARNING));
  if (!m_reader) Unreadable("the XML reader could not be set up");
  // Set before the first read, so errors met while parsing go to m_fault and not to libxml2's
  // default output.
  xmlTextReaderSetStructuredErrorHandler(m_reader.get(), KeepFirstFault, &m_fault);
}

// The line is where the parser stands, which may be somewhat past the element at fault.
void GraphMlReading::Fail(const std::string& reason) const {
  Unreadable("line " + std::to_string(xmlTextReaderGetParserLineNumber(m_reader.get())) + ": " +
             reason);
}

std::string GraphMlReading::Attribute(const char* name) const {
  // libxml2 allocates this string for the caller, so it is copied and then given back with
  // xmlFree.
  xmlChar* value = xmlTextReaderGetAttribute(m_reader.get(), BAD_CAST name);
  if (value == nullptr) return {};
  std::string out(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return out;
}

// The name comes without its namespace prefix, so <g:node> is handled as <node>. The view points
// into the reader's own string and is not to be kept beyond the reader.
std::string_view GraphMlReading::LocalName() const {
  const xmlChar* name = xmlTextReaderConstLocalName(m_reader.get());
  return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view();
}

// The reader returns 1 for a node, 0 at the end and a negative number on an error. May be called
// once, since it moves m_network out.
SourceNetwork GraphMlReading::Run() {
  int status = 0;
  while ((status = xmlTextReaderRead(m_reader.get())) == 1) {
    switch (xmlTextReaderNodeType(m_reader.get())) {
      case XML_READER_TYPE_DOCUMENT_TYPE:
        Fail("a document type (<!DOCTYPE>), which GraphML does not use");
      // Predefined entities such as &amp; arrive as ordinary text and do not come here.
      case XML_READER_TYPE_ENTITY_REFERENCE: Fail("the file refers to an entity");
      case XML_READER_TYPE_ELEMENT: OnElement(); break;
      case XML_READER_TYPE_END_ELEMENT: OnEndElement(); break;
      case XML_READER_TYPE_TEXT:
      case XML_READER_TYPE_CDATA:
      // Whitespace alone is taken as well, since it may be the whole of a data value; OnText drops
      // the indentation between elements.
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE: OnText(); break;
      default: break;
    }
  }
  // A recoverable error, such as an undeclared namespace prefix, lets the reader run on to status
  // 0, so the recorded fault is checked besides the status.
  if (status < 0 || !m_fault.message.empty())
    Unreadable("line " + std::to_string(m_fault.line) + ": " +
               (m_fault.message.empty() ? "malformed XML" : m_fault.message));
  // Only -1 means that no graph was met. A graph without nodes leaves -2 and gives an empty
  // network.
  if (m_graphDepth == -1) Unreadable("the file holds no GraphML graph");
  return std::move(m_network);
}

// Nodes, edges and hyperedges count only while the first graph is open. Once it has closed,
// m_graphDepth is -2 and those of later graphs are passed over.
void GraphMlReading::OnElement() {
  const std::string_view name = LocalName();
  const bool empty = xmlTextReaderIsEmptyElement(m_reader.get()) == 1;
  if (name == "key") {
    StartKey();
  } else if (name == "default") {
    m_inDefault = true;
    m_text.clear();
  } else if (name == "graph") {
    StartGraph();
  } else if (m_graphDepth >= 0 && name == "node") {
    StartNode();
  } else if (m_graphDepth >= 0 && name == "edge") {
    StartEdge();
  } else if (m_graphDepth >= 0 && name == "hyperedge") {
    Fail("hyperedges are not supported");
  } else if (name == "data") {
    StartData();
  }
  // For <node id="a"/> the reader sends no end event, so the end is handled here; otherwise the
  // node would stay open and the next one would be refused as nested.
  if (empty) OnEndElement();
}

void GraphMlReading::OnEndElement() {
  const std::string_view name = LocalName();
  if (name == "default" && m_inDefault) {
    m_inDefault = false;
    // A key declared for "all" has an entry in both maps, and each needs the default. A key in
    // neither map is simply not found.
    for (auto* keys : {&m_nodeKeys, &m_edgeKeys})
      if (auto key = keys->find(m_lastKey); key != keys->end()) key->second.fallback = m_text;
  } else if (name == "data") {
    FinishData();
  } else if ((name == "node" || name == "edge") && m_owner != Owner::Other) {
    // The owner is Other at the end of a later graph's node, which was never started.
    FinishOwner();
  } else if (name == "graph" && xmlTextReaderDepth(m_reader.get()) == m_graphDepth) {
    // The depth is the one StartGraph recorded, 1 for a graph directly under the root. The value
    // -2 can match no depth, so the graph closes once.
    m_graphDepth = -2;
  }
}

void GraphMlReading::OnText() {
  if (!m_dataKey && !m_inDefault) return;
  const xmlChar* value = xmlTextReaderConstValue(m_reader.get());
  if (value == nullptr) return;
  // Appended, because one value may come in several pieces, for instance text followed by a CDATA
  // section. The size is checked after each piece, so a long value is stopped before it has
  // gathered in full.
  m_text += reinterpret_cast<const char*>(value);
  if (m_text.size() > kMaxFieldBytes)
    Fail("a value of more than " + std::to_string(kMaxFieldBytes) + " bytes");
}

void GraphMlReading::StartKey() {
  const std::string id = Attribute("id");
  if (id.empty()) Fail("a key without an id");
  std::string name = Attribute("attr.name");
  const std::string type = Attribute("attr.type");
  // A key without attr.name goes by its id. Only the four number types are held to numbers; a
  // string key may still contain one.
  Key key{name.empty() ? id : name,
          type == "int" || type == "long" || type == "float" || type == "double", std::nullopt};
  const std::string scope = Attribute("for");
  if (scope == "node" || scope == "all") m_nodeKeys[id] = key;
  if (scope == "edge" || scope == "all") m_edgeKeys[id] = key;
  // Remembered for every key, even one stored in neither map. Otherwise the <default> of such a
  // key would be given to the key before it.
  m_lastKey = id;
}

// A depth of 0 or more means a graph is still open, so this one is nested. At -2 the first graph
// is over, and the mark is left alone so that this one is skipped.
void GraphMlReading::StartGraph() {
  if (m_graphDepth >= 0) Fail("nested graphs are not supported");
  if (m_graphDepth == -1) m_graphDepth = xmlTextReaderDepth(m_reader.get());
}

void GraphMlReading::StartNode() {
  if (m_owner != Owner::Other) Fail("a node inside a node or an edge");
  std::string id = Attribute("id");
  if (id.empty()) Fail("a node without an id");
  if (id.size() > kMaxFieldBytes)
    Fail("a node id of more than " + std::to_string(kMaxFieldBytes) + " bytes");
  // The insert is both the test and the record; it copies the id, which is moved into the node
  // below.
  if (!m_nodeIds.insert(id).second) Fail("node " + Quoted(id) + " is given twice");
  // Tested before the push, so reading stops at the first node beyond the limit instead of after
  // the whole file.
  if (m_network.nodes.size() >= kMaxNodes)
    Unusable("more than " + std::to_string(kMaxNodes) + " nodes; a graph file numbers at most " +
             std::to_string(kMaxNodes));
  m_network.nodes.push_back({std::move(id), {}, std::nullopt, std::nullopt});
  m_owner = Owner::Node;
  m_data.clear();
}

// The ends are not looked up among the nodes here, so an edge may stand before the nodes it names.
// Its id is optional and may be empty.
void GraphMlReading::StartEdge() {
  if (m_owner != Owner::Other) Fail("an edge inside a node or an edge");
  SourceLink link{Attribute("source"), Attribute("target"), Attribute("id"), {}};
  if (link.from.empty() || link.to.empty()) Fail("an edge without its source or target");
  for (const std::string* field : {&link.from, &link.to, &link.id})
    if (field->size() > kMaxFieldBytes)
      Fail("an edge naming an id of more than " + std::to_string(kMaxFieldBytes) + " bytes");
  if (m_network.links.size() >= kMaxLinks)
    Unusable("more than " + std::to_string(kMaxLinks) + " links");
  m_network.links.push_back(std::move(link));
  m_owner = Owner::Edge;
  m_data.clear();
}

void GraphMlReading::StartData() {
  // Data of the graph itself has no owner. m_dataKey stays unset, so its text and its end are
  // ignored too.
  if (m_owner == Owner::Other) return;
  m_dataKey = Attribute("key");
  m_text.clear();
}

void GraphMlReading::FinishData() {
  if (!m_dataKey) return;
  const auto& keys = m_owner == Owner::Node ? m_nodeKeys : m_edgeKeys;
  const auto key = keys.find(*m_dataKey);
  // Data whose key was not declared is kept as text under the key's own id.
  const Key declared = key != keys.end() ? key->second : Key{*m_dataKey, false, std::nullopt};
  // Filed under the key's name, not its id. If a name comes twice in one node or edge, the later
  // value replaces the earlier.
  m_data[declared.name] = Value(declared, std::move(m_text));
  m_text.clear();
  m_dataKey.reset();
}

// Parses every value, whatever its key's type: "12.5" under a string key gets its number too,
// while "abc" is an error only under a numeric key. The message takes the node from
// m_network.nodes.back(), so it must be called while that node is still the owner.
AttributeValue GraphMlReading::Value(const Key& key, std::string text) const {
  std::optional<double> number = ParseNumber(text);
  if (key.numeric && !number)
    Fail(std::string(m_owner == Owner::Node ? "node " + Quoted(m_network.nodes.back().id)
                                            : "an edge") +
         ": " + key.name + " " + Quoted(text) + " is not a number");
  return {std::move(text), number};
}

std::map<std::string, AttributeValue> GraphMlReading::WithDefaults(
    Owner owner, std::map<std::string, AttributeValue> data) {
  // Runs when the node or edge closes, since only then is it known which data is missing. Defaults
  // are matched by name, so data given under another key of the same name also counts. They pass
  // through Value, so a numeric key's default must be a number.
  for (const auto& [id, key] : owner == Owner::Node ? m_nodeKeys : m_edgeKeys)
    if (key.fallback && !data.contains(key.name)) data[key.name] = Value(key, *key.fallback);
  return data;
}

void GraphMlReading::FinishOwner() {
  // The last node or link pushed is the open one, because StartNode and StartEdge refuse to begin
  // inside another.
  std::map<std::string, AttributeValue> attributes = WithDefaults(m_owner, std::move(m_data));
  m_data.clear();
  if (m_owner == Owner::Node)
    FillNodeFields(attributes, m_network.nodes.back());
  else
    m_network.links.back().attributes = std::move(attributes);
  // Reset last: WithDefaults and the error text in Value still need the owner.
  m_owner = Owner::Other;
}

// Whether the prolog (before the root element) declares a document type. libxml2 parses the
// declarations of an internal subset before its reader reports the document type, so the text
// is looked at first.
bool DeclaresDocumentType(std::string_view text) {
  std::size_t at = 0;
  while (true) {
    at = text.find('<', at);
    if (at == std::string_view::npos) return false;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!DOCTYPE")) return true;
    // A comment or a processing instruction is stepped over as a whole, so a <!DOCTYPE quoted
    // inside a comment does not count. With <?xml version="1.0"?><!-- x --><graphml> the search
    // lands on <?, then on <!--, then on <graphml, and gives false.
    const char* end = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : nullptr;
    // A document type can stand only before the root element, so the search ends here and does not
    // run through the whole file.
    if (end == nullptr) return false;  // the root element
    at = text.find(end, at);
    // A comment or instruction that is never closed is left for libxml2 to report with its line.
    if (at == std::string_view::npos) return false;
  }
}

}  // namespace

// Both checks come before libxml2 sees the text, the size because it is passed on as an int.
SourceNetwork ReadGraphMl(std::string_view text) {
  if (text.size() > kMaxInputBytes) Unreadable("the file is too large");
  if (DeclaresDocumentType(text))
    Unreadable(
        "the file declares a document type (<!DOCTYPE>), which GraphML does not use; it is "
        "refused so that no entity is expanded");
  return GraphMlReading(text).Run();
}

}  // namespace kestrane::import
