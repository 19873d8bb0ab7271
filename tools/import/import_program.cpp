// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_program.h"

#include <charconv>
#include <new>
#include <ostream>
#include <set>
#include <system_error>

#include "formats/whole_file.h"
#include "import_outputs.h"
#include "network_build.h"
#include "read_error.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

constexpr const char* kProgram = "kestrane-import";

constexpr const char* kUsage =
    "Usage: kestrane-import IN [--output OUT.dat] [--format graphml|gml|dimacs|csv]\n"
    "                          [--value ATTR | --value distance | --values 0to1|1toinf|0toinf\n"
    "                           [--seed S]] [--source ID]\n"
    "Writes the network of IN as a graph file (OUT.dat, by default IN's base name with .dat in\n"
    "the current folder) and its nodes' ids, labels and coordinates beside it (OUT.nodes.json).\n"
    "  --output OUT.dat   the graph file to write\n"
    "  --format F         the format of IN (else told from its content, then its name)\n"
    "  --value ATTR       each link's value from its numeric attribute ATTR\n"
    "  --value distance   the great-circle distance in km between its ends (the default when\n"
    "                     every node has a latitude and longitude)\n"
    "  --values RANGE     random values over 0to1, 1toinf or 0toinf, from a seed that is said\n"
    "  --seed S           the seed of --values, to draw the same values again\n"
    "  --source ID        the node (by its id in IN) that becomes node 1\n"
    "Exit status: 0 written, 1 no usable network in IN, 2 usage or read error.\n";

// Throws the same ImportError as a file that cannot be read; both end in exit status 2.
[[noreturn]] void Usage(const std::string& reason) { Unreadable(reason); }

// from_chars takes neither a sign nor leading space for an unsigned number, and reports overflow:
// 18446744073709551615 passes, one more does not. Comparing the end pointer refuses trailing text
// such as "12x".
std::uint64_t ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    Usage("--seed " + Quoted(text) + " is not a whole number from 0 to 18446744073709551615");
  return seed;
}

// Takes the value of option `name`, given as `--name VALUE` or `--name=VALUE`.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value) {
  const std::string& arg = args[i];
  if (arg == name) {
    // The next argument is taken whatever it looks like, even if it begins with a dash. Moving i
    // past it keeps the caller's loop from reading it again as an option or as the input file.
    if (i + 1 >= args.size()) Usage(name + " needs a value");
    value = args[++i];
  } else if (arg.starts_with(name + "=")) {
    // For "--seed=7" the name has 6 characters, so the value starts at 7. The "=" in the test
    // keeps "--values=0to1" from being taken for "--value".
    value = arg.substr(name.size() + 1);
  } else {
    // Neither i nor value has been touched, so the caller can try the next option name.
    return false;
  }
  if (!IsValidUtf8(value)) Usage(name + " " + Quoted(value) + " is not UTF-8");
  return true;
}

// Fills an option's slot, and refuses a repeat instead of letting the last one win without a word.
template <typename T>
void Once(std::optional<T>& slot, T value, const std::string& name) {
  if (slot) Usage(name + " is given twice");
  slot = std::move(value);
}

}  // namespace

// Goes through the arguments one by one, then checks how the options fit together, so their order
// on the command line does not matter. Throws ImportError at the first thing wrong.
ImportOptions ParseImportOptions(const std::vector<std::string>& args) {
  ImportOptions options;
  bool haveInput = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--help" || args[i] == "-h") {
      options.help = true;
    } else if (args[i] == "--version") {
      options.version = true;
    } else if (TakeValue(args, i, "--output", value)) {
      if (value.empty()) Usage("--output needs a file name");
      Once(options.output, std::filesystem::path(value), "--output");
    } else if (TakeValue(args, i, "--format", value)) {
      const auto format = FormatFromName(value);
      if (!format) Usage("--format " + Quoted(value) + " is not graphml, gml, dimacs or csv");
      Once(options.format, *format, "--format");
    } else if (TakeValue(args, i, "--value", value)) {
      if (value.empty()) Usage("--value needs an attribute name, or distance");
      // The word distance is stored like an attribute's name; ChooseValues tells the two apart.
      Once(options.valueAttribute, value, "--value");
    } else if (TakeValue(args, i, "--values", value)) {
      const auto range = RangeFromName(value);
      if (!range) Usage("--values " + Quoted(value) + " is not 0to1, 1toinf or 0toinf");
      Once(options.valueRange, *range, "--values");
    } else if (TakeValue(args, i, "--seed", value)) {
      Once(options.seed, ParseSeed(value), "--seed");
    } else if (TakeValue(args, i, "--source", value)) {
      Once(options.source, value, "--source");
    } else if (args[i].starts_with("-") && args[i] != "-") {
      Usage("unknown option " + Quoted(args[i]));
    } else if (haveInput) {
      Usage("more than one input file: " + Quoted(options.input.string()) + " and " +
            Quoted(args[i]));
    } else {
      options.input = args[i];
      haveInput = true;
    }
  }
  // Asked for help or the version, no input file is required. The loop has finished by now, so a
  // faulty option is reported even beside --help.
  if (options.help || options.version) return options;
  if (!haveInput) Usage("no input file");
  // Both name a source for the links' values, and only one can be used.
  if (options.valueAttribute && options.valueRange)
    Usage("--value and --values exclude each other");
  if (options.seed && !options.valueRange) Usage("--seed belongs to --values");
  return options;
}

// A relative --output lies under the working directory, while an absolute one replaces it, as
// path's operator/ does. Without --output, maps/net.graphml gives net.dat in the working
// directory, not in maps.
std::filesystem::path GraphPath(const ImportOptions& options, const ImportEnvironment& env) {
  if (options.output) return env.workingDirectory / *options.output;
  std::filesystem::path name = options.input.filename();
  name.replace_extension(".dat");
  return env.workingDirectory / name;
}

// Only .dat is taken off: net.dat gives net.nodes.json, but net.txt gives net.txt.nodes.json.
std::filesystem::path NodesPath(const std::filesystem::path& graphPath) {
  std::filesystem::path nodes = graphPath;
  if (nodes.extension() == ".dat") nodes.replace_extension();
  nodes += ".nodes.json";
  return nodes;
}

namespace {

// Looks at the file's kind and size before reading, so a directory or a pipe is refused at once
// and a huge file is not loaded first. The messages lack a subject, because RunImport puts the
// input's name in front.
std::string ReadInput(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status))
    Unreadable("cannot be opened: " + (error ? error.message() : "No such file or directory"));
  if (!std::filesystem::is_regular_file(status)) Unreadable("is not a regular file");
  const auto size = std::filesystem::file_size(path, error);
  // A size that cannot be had is no error here, since the read below meets the limit again. The
  // shift by 20 bits gives whole MiB, rounded down: 5767168 bytes, 5.5 MiB, are called 5.
  if (!error && size > kMaxInputBytes)
    Unreadable("is " + std::to_string(size >> 20) + " MiB; at most " +
               std::to_string(kMaxInputBytes >> 20) + " MiB are read");
  std::string text, reason;
  // ReadWholeFile sets this to the word that completes "cannot be" in the message.
  const char* step = nullptr;
  if (!formats::ReadWholeFile(path, &text, &reason, &step))
    Unreadable(std::string("cannot be ") + step + ": " + reason);
  // Checked again on what was really read, as the file may have grown since its size was taken.
  if (text.size() > kMaxInputBytes) Unreadable("is too large");
  return text;
}

// A --format given by the user wins, then the content, and only then the extension, so a GML text
// in a file named .csv is read as GML if its content tells. Usage does not return, so the end
// needs no value.
InputFormat ChooseFormat(const ImportOptions& options, std::string_view text) {
  if (options.format) return *options.format;
  if (auto format = FormatFromContent(text)) return *format;
  if (auto format = FormatFromExtension(options.input.filename().string())) return *format;
  Usage("its format cannot be told; name it with --format graphml|gml|dimacs|csv");
}

// Names each attribute that holds a number on at least one link. The set sorts them and drops
// repeats, so links with weight and cost give "cost", "weight".
std::string NumericLinkAttributes(const NumberedNetwork& network) {
  std::set<std::string> names;
  for (const NumberedLink& link : network.links)
    for (const auto& [name, value] : link.source->attributes)
      if (value.number) names.insert(name);
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + Quoted(name);
  return out.empty() ? "none" : out;
}

// Settles where the values come from: a named attribute, a random range or the distance. For
// --value distance, and with no option when every node is placed, `choice` is returned as
// constructed, so its default kind has to be Distance.
ValueChoice ChooseValues(const ImportOptions& options, const ImportEnvironment& env,
                         const NumberedNetwork& network) {
  ValueChoice choice;
  if (options.valueAttribute && *options.valueAttribute != "distance") {
    choice.kind = ValueChoice::Kind::Attribute;
    choice.attribute = *options.valueAttribute;
  } else if (options.valueRange) {
    choice.kind = ValueChoice::Kind::Random;
    choice.range = *options.valueRange;
    // The seed given wins, then the environment's source of seeds, and 1 when that function is not
    // set. It is kept in `choice`, from which the summary and the nodes file repeat it.
    choice.seed = options.seed ? *options.seed : (env.systemSeed ? env.systemSeed() : 1);
  } else if (!options.valueAttribute && !EveryNodeIsPlaced(network)) {
    // Without coordinates there is no distance to fall back on, so the user is asked to choose and
    // told which attributes would do.
    Usage(
        "not every node has a latitude and longitude, so name the links' values: --value ATTR "
        "(the links' numeric attributes: " +
        NumericLinkAttributes(network) + ") or --values 0to1|1toinf|0toinf [--seed S]");
  }
  return choice;
}

// Both files or neither: when the graph file cannot be written, the nodes file written just
// before it is put back as it was.
void WriteOutputs(const std::filesystem::path& graph, const std::string& graphText,
                  const std::filesystem::path& nodes, const std::string& nodesText) {
  std::string oldNodes, reason;
  const char* step = nullptr;
  // The old nodes file is read into memory before it is replaced, since that is the only copy left
  // to put back.
  const bool hadNodes = std::filesystem::is_regular_file(nodes) &&
                        formats::ReadWholeFile(nodes, &oldNodes, &reason, &step);
  // If this first write fails, the exception leaves at once and the graph file has not been
  // touched.
  formats::WriteFileAtomically(nodes, nodesText);
  try {
    formats::WriteFileAtomically(graph, graphText);
  } catch (const std::runtime_error&) {
    std::error_code ignored;
    if (hadNodes) {
      try {
        // A failure to restore is swallowed, because the user needs the first error, the one about
        // the graph file.
        formats::WriteFileAtomically(nodes, oldNodes);
      } catch (const std::runtime_error&) {
      }
    } else {
      // There was nothing to put back, so the new file is removed. The error code overload keeps a
      // failed removal from throwing over the error being handled.
      std::filesystem::remove(nodes, ignored);
    }
    // The inner handler has ended by now, so this passes on the exception from writing the graph
    // file.
    throw;
  }
}

// Gives the number with its noun; 0 takes the plural, as in "0 links".
std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Prints a line only for what was really dropped, with the first case as an example to look up in
// the file. ReportSummary later gives all five counts, zeros included.
void ReportDrops(const std::string& input, const DropCounts& d, std::ostream& err) {
  const auto line = [&](std::size_t n, const char* one, const char* many, const std::string& first,
                        const char* why) {
    if (n > 0)
      err << kProgram << ": " << input << ": dropped " << Plural(n, one, many) << " (" << why
          << "), the first: " << first << "\n";
  };
  line(d.missingEnds, "link", "links", d.firstMissingEnd, "to a node the file does not have");
  line(d.selfLoops, "self-loop", "self-loops", d.firstSelfLoop, "a node linked to itself");
  line(d.duplicates, "duplicate link", "duplicate links", d.firstDuplicate,
       "a further link between two nodes with the same attributes as the first, which is kept");
  line(d.parallel, "parallel link", "parallel links", d.firstParallel,
       "a further link between two nodes with other attributes, as in a multigraph; the first "
       "is kept");
  line(d.isolatedNodes, "node", "nodes", d.firstIsolated, "without links");
}

// The seed is part of the words, so a run with a drawn seed can be repeated from its message.
std::string ValuesWords(const ValueChoice& choice) {
  switch (choice.kind) {
    case ValueChoice::Kind::Attribute: return "values from " + Quoted(choice.attribute);
    case ValueChoice::Kind::Distance: return "values: great-circle distance in km";
    case ValueChoice::Kind::Random:
      return std::string("random values over ") + RangeName(choice.range) + " from seed " +
             std::to_string(choice.seed);
  }
  return {};
}

void ReportSummary(const std::filesystem::path& graph, const NumberedNetwork& network,
                   const ValueChoice& choice, std::ostream& err) {
  const DropCounts& d = network.dropped;
  err << kProgram << ": " << graph.filename().string() << ": "
      << Plural(network.nodes.size(), "node", "nodes") << ", "
      << Plural(network.links.size(), "link", "links") << "; dropped "
      << Plural(d.missingEnds, "link to a missing node", "links to missing nodes") << ", "
      << Plural(d.selfLoops, "self-loop", "self-loops") << ", "
      << Plural(d.duplicates, "duplicate", "duplicates") << ", "
      << Plural(d.parallel, "parallel link", "parallel links") << ", "
      << Plural(d.isolatedNodes, "node without links", "nodes without links") << "; "
      << ValuesWords(choice) << "\n";
}

// Everything is read, numbered and valued before a file is written, so a network that cannot be
// used leaves earlier outputs as they were. `network` refers to the nodes and links of `source`
// instead of holding copies, so `source` must live until the texts are made.
int Import(const ImportOptions& options, const ImportEnvironment& env, std::ostream& err) {
  // An absolute input path replaces the working directory; `name` stays as the user typed it, for
  // the messages.
  const std::filesystem::path input = env.workingDirectory / options.input;
  const std::string name = options.input.string();
  const std::string text = ReadInput(input);
  const InputFormat format = ChooseFormat(options, text);
  const SourceNetwork source = ReadNetwork(text, format);
  const NumberedNetwork network = NumberNetwork(source, options.source);
  const ValueChoice choice = ChooseValues(options, env, network);
  const std::vector<std::string> values = LinkValues(network, choice);
  const std::filesystem::path graph = GraphPath(options, env), nodes = NodesPath(graph);
  std::error_code error;
  // Compares the files themselves and not their names, so another spelling or a link to the input
  // is noticed too. An output that does not exist yet only sets `error` and compares as false.
  // This must stay ahead of WriteOutputs, which replaces what it finds.
  for (const auto& out : {graph, nodes})
    if (std::filesystem::equivalent(out, input, error))
      Usage("the output " + Quoted(out.string()) +
            " would replace the input; name another "
            "with --output");
  // Reported before the files are written, so the user learns of the drops even when writing
  // fails.
  ReportDrops(name, network.dropped, err);
  WriteOutputs(graph, GraphFileText(network, values), nodes,
               NodesFileText({options.input.filename().string(), FormatName(format),
                              graph.filename().string()},
                             network, choice, values));
  ReportSummary(graph, network, choice, err);
  return 0;
}

}  // namespace

// Turns every outcome into an exit status. Parsing has its own try block because only a wrong
// command line is answered with the usage text; failures of the import name the input file
// instead.
int RunImport(const std::vector<std::string>& args, const ImportEnvironment& env, std::ostream& out,
              std::ostream& err) {
  ImportOptions options;
  try {
    options = ParseImportOptions(args);
  } catch (const ImportError& e) {
    err << kProgram << ": " << e.what() << "\n" << kUsage;
    return 2;
  }
  // Help goes to the output stream and counts as success, unlike the usage text after an error. It
  // wins if --version is given as well.
  if (options.help) {
    out << kUsage;
    return 0;
  }
  if (options.version) {
    out << kProgram << " " << KESTRANE_IMPORT_VERSION << "\n";
    return 0;
  }
  try {
    return Import(options, env, err);
  } catch (const ImportError& e) {
    err << kProgram << ": " << options.input.string() << ": " << e.what() << "\n";
    // The error carries its own exit status, which separates a file without a usable network from
    // one that cannot be read.
    return static_cast<int>(e.failure());
  } catch (const std::bad_alloc&) {
    // Must stand before the handler for std::exception, its base class, which would otherwise
    // catch it first.
    err << kProgram << ": " << options.input.string() << ": not enough memory to read it\n";
  } catch (const std::exception& e) {
    // Failed writes end here. The input's name is left out, since the trouble is not with that
    // file.
    err << kProgram << ": " << e.what() << "\n";
  }
  // Shared by the two handlers above that do not return a status themselves.
  return 2;
}

}  // namespace kestrane::import
