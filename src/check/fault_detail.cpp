// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/fault_detail.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

#include "platform/framework/translation.h"

namespace check {

namespace {

// One sentence of the checker: its pattern (the whole detail), and the sentence in the
// interface's language with %1, %2, ... for the pattern's groups in order.
struct Sentence {
  // A regular expression in which "(PROBLEM)" is a placeholder that FaultDetailText replaces
  // before compiling it. Brackets that belong to the sentence itself are escaped, because a plain
  // pair would become a group and shift the numbers after it.
  const char* pattern;
  // Kept untranslated and passed to platform::Tr at each use, so a change of language takes effect
  // with the next call.
  const char* text;
};

// "under + minimised" and the like, the problem a finding holds under, where a pattern says
// (PROBLEM).
constexpr const char* kProblem = R"(under [-+x/] (?:maximised|minimised))";

// Searched from the top, and the first pattern that matches wins. The text may use the groups in
// another order than the pattern: for a better arc, the path is the fifth group but comes first in
// the Japanese sentence. When the checker's wording changes, its pattern here must change too, or
// the sentence is shown in English.
const Sentence kSentences[] = {
    {R"(node (\d+) is entered twice, so the lines are not one cycle)",
     "ノード %1 に入る行が 2 本あり、行が一つの閉路になっていません"},
    {R"(node (\d+) is left twice, so the lines are not one cycle)",
     "ノード %1 から出る行が 2 本あり、行が一つの閉路になっていません"},
    {R"(the (\d+) lines form more than one cycle; the one through node (\d+) has (\d+) arcs)",
     "%1 本の行が二つ以上の閉路になっています（ノード %2 を通る閉路の弧は %3 本）"},
    {R"(no path from node 1 reaches the cycle through node (\d+))",
     "ノード 1 からの経路はノード %1 を通る閉路に届きません"},
    {R"(going round the cycle multiplies or adds (.+), which leaves a path's value exactly as it was )"
     R"((PROBLEM), so it is no improving cycle)",
     "閉路を一周すると値に %1 が掛かるか加わり、%2 では経路の値が変わらないため、改善する閉路ではありません"},
    {R"(going round the cycle multiplies or adds (.+), which makes a path worse )"
     R"((PROBLEM), so it is no improving cycle)",
     "閉路を一周すると値に %1 が掛かるか加わり、%2 では経路が悪くなるため、改善する閉路ではありません"},
    {R"(the nodes (-?\d+) \(columns 0-3\) and (-?\d+) \(columns 6-12\) must both be 1 to (\d+))",
     "ノード %1（0〜3 桁）と %2（6〜12 桁）はどちらも 1 から %3 でなければなりません"},
    {R"(the link (\d+), (\d+) \(line (\d+) of the graph file\) runs only from (\d+) to (\d+) )"
     R"((PROBLEM), since it does not make a path worse)",
     "リンク %1–%2（グラフファイルの %3 行目）は経路を悪くしないため、%6 では %4 → %5 の向きにしか使えません"},
    {R"(no link joins node (\d+) and node (\d+))",
     "ノード %1 とノード %2 を結ぶリンクはありません"},
    {R"(there is no value from column 15)", "15 桁目から値がありません"},
    {R"(the value (.+) from column 15 is not a number)", "15 桁目からの値 %1 は数ではありません"},
    {R"(the line prints (.+) for the arc, whose link has the value (.+))",
     "行は弧の値を %1 としていますが、リンクの値は %2 です"},
    {R"(the line prints (.+) for node (\d+), whose path from node 1 has the value (.+))",
     "行はノード %2 の値を %1 としていますが、ノード 1 からの経路の値は %3 です"},
    {R"(the cycle (.+) improves every path through it each time round \(node (\d+) gets (.+) by )"
     R"(going round once\), so there is no best path: the answer is "False" with an improving cycle)",
     "閉路 %1 は一周ごとにそこを通る経路をよくします（一周でノード %2 は %3）。最良経路はなく、答えは「False」と改善する閉路です"},
    {R"(the arc (\d+) -> (\d+) gives node (\d+) the better value (.+) over the path (.+))",
     "経路 %5（弧 %1 → %2 を通る）ならノード %3 の値は %4 でよりよくなります"},
    {R"(node 1 is the root of the tree and has no line of its own)",
     "ノード 1 は木の根なので、行を持ちません"},
    {R"(node (\d+) already has line (\d+))", "ノード %1 にはすでに %2 行目があります"},
    {R"(the predecessors run round (.+) and never reach node 1)",
     "先行ノードが %1 と循環し、ノード 1 に届きません"},
    {R"(the predecessor (\d+) of node (\d+) has no line of its own, so the branch does not lead back to node 1)",
     "ノード %2 の先行ノード %1 に行がないため、この枝はノード 1 に戻りません"},
    {R"(no path from node 1 reaches node (\d+) (PROBLEM))",
     "%2 ではノード 1 からノード %1 に届く経路がありません"},
    {R"(node (\d+) can be reached from node 1 but has no line)",
     "ノード %1 はノード 1 から到達できますが、行がありません"},
    {R"((\d+) node\(s\) cannot be reached from node 1 \(the first is node (\d+)\), so the file must begin with "False")",
     "ノード 1 から到達できないノードが %1 個ある（最初はノード %2）ため、ファイルは「False」で始まらなければなりません"},
    {R"(node 1 reaches every node, yet the file begins with "False" and holds no cycle)",
     "ノード 1 はすべてのノードに到達するのに、ファイルは「False」で始まり、閉路もありません"},
    {R"(the solvers refuse this input \((.+)\), so the answer is "node & path error")",
     "ソルバーはこの入力を受け付けない（%1）ため、答えは「node & path error」です"},
    {R"(the input is valid \((\d+) nodes, (\d+) links\), yet route.dat says "node & path error")",
     "入力は正しい（ノード %1 個、リンク %2 本）のに、route.dat は「node & path error」としています"},
};

// Replaces only arrows with a space on both sides, as the checker writes them between nodes.
QString Arrows(QString text) { return text.replace(" -> ", " → "); }

// The text with %1 to %9 replaced by the parts in one pass, so that a part that holds "%2"
// itself (a field of the file, quoted) stays as it is.
QString Fill(const QString& text, const QStringList& parts) {
  QString out;
  // Scans the template and never the output, so inserted parts are not looked at again. With the
  // first part '%2x' and the second 18, "%2 … %1" becomes "18 … '%2x'".
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The last character has no successor and gives -1, as does any character that is not a digit,
    // so a lone "%" is copied as it is.
    const int n = i + 1 < text.size() ? text.at(i + 1).digitValue() : -1;
    // Only one digit is read, so "%10" would mean part 1 followed by a 0. A number with no part to
    // match stays in the text.
    if (text.at(i) == '%' && n >= 1 && n <= parts.size()) {
      out += parts.at(n - 1);
      ++i;
    } else {
      out += text.at(i);
    }
  }
  return out;
}

// "under + minimised" in the interface's words.
QString ProblemText(const QString& words) {
  // Six characters, "under ", come before the operator: in "under x maximised" index 6 is the "x".
  // The words must have matched kProblem, which also leaves "/" as the only case for the final
  // "÷".
  const QChar op = words.at(6);
  const QString symbol = op == '+' ? "＋" : op == 'x' ? "×" : op == '-' ? "－" : "÷";
  return words.endsWith("maximised") ? platform::Tr("%1 の最大化").arg(symbol)
                                     : platform::Tr("%1 の最小化").arg(symbol);
}

}  // namespace

// Compares the detail with each known sentence, then puts the captured parts into the translated
// text.
QString FaultDetailText(const std::string& detail) {
  const QString text = QString::fromStdString(detail);
  for (const Sentence& s : kSentences) {
    // The phrase goes in as a single group, since the alternatives inside kProblem do not capture.
    // It therefore counts as one part, such as %2 in the sentence about an unreachable node.
    const QString source = QString(s.pattern).replace("(PROBLEM)", QString("(%1)").arg(kProblem));
    // The anchors demand the whole detail, so a longer sentence that merely contains a known one
    // does not match. The outer group does not capture, which keeps the sentence's own groups
    // numbered from 1.
    const QRegularExpression pattern("^(?:" + source + ")$");
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) continue;
    QStringList parts;
    // Group 0 is the whole match, so the parts begin at 1.
    for (int i = 1; i <= pattern.captureCount(); ++i) {
      const QString part = m.captured(i);
      // A part that is a problem phrase from end to end is put into words; the others only have
      // their arrows redrawn. "no path from node 1 reaches node 5 under x maximised" gives the
      // parts "5" and "× の最大化".
      parts << (QRegularExpression(QString("^%1$").arg(kProblem)).match(part).hasMatch()
                    ? ProblemText(part)
                    : Arrows(part));
    }
    return Fill(platform::Tr(s.text), parts);
  }
  return Arrows(text);
}

}  // namespace check
