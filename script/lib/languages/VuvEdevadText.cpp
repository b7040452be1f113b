/*
 * Runs the text and ordinal routines straight on the call body: arguments are read by index, and
 * the outcome goes either to Result or back into the argument that was changed. Script positions
 * start at 1, so each routine shifts by one when it meets std::string. Positions and counts are
 * widened to 64 bits before they are compared with the text's size.
 */
#include "script/lib/languages/VuvEdevadText.h"

#include <algorithm>
#include <string>

#include "framework/core/VariantOps.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"

namespace vuvedevadlib {
namespace {

std::string Text(TVOVMethodBody& body, int i) { return body.GetParameter(i).GetAsString(); }
std::int32_t Number(TVOVMethodBody& body, int i) { return body.GetParameter(i).GetAsInteger(); }

// Shared by Inc and Dec, which differ only in the operator. The new value replaces argument 0, and
// Result is not touched.
void Step(TVOVMethodBody& body, TVarOp op) {
    TVOVParameter& target = body.GetParameter(0);
    const Variant step = body.ParamCount > 1 ? body.GetParameter(1).GetAsVariant() : Variant(1);
    target.SetAsVariant(VarBinaryOp(target.GetAsVariant(), op, step));
}

}  // namespace

void Pos(TVOVMethodBody& body) {
    const std::string sub = Text(body, 0);
    const std::string s = Text(body, 1);
    // An empty search text would be found at offset 0 by find, so it is sent to the not-found case
    // and gives 0.
    const std::size_t at = sub.empty() ? std::string::npos : s.find(sub);
    body.Result->SetAsInteger(at == std::string::npos ? 0 : static_cast<std::int32_t>(at + 1));
}

void Copy(TVOVMethodBody& body) {
    const std::string s = Text(body, 0);
    // A start below 1 is raised to 1 without shortening the count: "abc" from 0 for 2 gives "ab".
    const std::int64_t from = std::max<std::int64_t>(Number(body, 1), 1);
    const std::int64_t count = Number(body, 2);
    if (from > static_cast<std::int64_t>(s.size()) || count <= 0) {
        body.Result->SetAsString("");
        return;
    }
    body.Result->SetAsString(s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count)));
}

void Delete(TVOVMethodBody& body) {
    std::string s = Text(body, 0);
    const std::int64_t at = Number(body, 1);
    const std::int64_t count = Number(body, 2);
    // Out-of-range positions leave the argument unwritten. A count running past the end is cut by
    // erase, so deleting 10 from position 2 of "abc" leaves "a".
    if (at < 1 || at > static_cast<std::int64_t>(s.size()) || count <= 0) return;
    s.erase(static_cast<std::size_t>(at - 1), static_cast<std::size_t>(count));
    body.GetParameter(0).SetAsString(s);
}

void Insert(TVOVMethodBody& body) {
    const std::string source = Text(body, 0);
    std::string s = Text(body, 1);
    // The highest position allowed is one past the last byte, which appends: for "abc" anything
    // above 4 becomes 4.
    const std::int64_t at = std::clamp<std::int64_t>(Number(body, 2), 1, static_cast<std::int64_t>(s.size()) + 1);
    s.insert(static_cast<std::size_t>(at - 1), source);
    body.GetParameter(1).SetAsString(s);
}

void Inc(TVOVMethodBody& body) { Step(body, TVarOp::Add); }
void Dec(TVOVMethodBody& body) { Step(body, TVarOp::Subtract); }

void Ord(TVOVMethodBody& body) {
    const Variant x = body.GetParameter(0).GetAsVariant();
    if (x.VType == varString || x.VType == varOleStr) {
        const std::string s = ToString(x);
        // The cast to unsigned char keeps bytes from 128 up positive where char is signed.
        body.Result->SetAsInteger(s.empty() ? 0 : static_cast<unsigned char>(s[0]));
    } else {
        body.Result->SetAsInteger(ToInteger(x));
    }
}

}  // namespace vuvedevadlib
