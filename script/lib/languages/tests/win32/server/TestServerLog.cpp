/*
 * Keeps the server's log as one text in memory and turns the VARIANTs of a call into the words
 * written there. LogLine appends a line, and the exported functions hand the text to the tests or
 * empty it, all under one lock. DescribeVariant and DescribeArray call each other, so arrays
 * nested in arrays are written out in full. Tests compare these texts literally, so a change of
 * format here changes what they must expect.
 */
#include <cstdio>
#include <mutex>

#include "TestServer.h"

namespace {

std::mutex LogLock;
// Read and changed with LogLock held.
std::string LogText;

std::string Number(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}


// An array holding 1 and "x" with bounds 0 to 1 gives "ARRAY[0..1](I4:1 BSTR:x)".
std::string DescribeArray(const SAFEARRAY* array) {
    if (!array) return "ARRAY:nil";
    SAFEARRAY* a = const_cast<SAFEARRAY*>(array);
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(a, &type);
    const UINT dims = SafeArrayGetDim(a);
    std::string text = "ARRAY[";
    LONG lows[8] = {}, highs[8] = {};
    for (UINT d = 1; d <= dims && d <= 8; ++d) {
        // The SafeArray calls number dimensions from 1, while lows and highs count from 0, hence d
        // - 1.
        SafeArrayGetLBound(a, d, &lows[d - 1]);
        SafeArrayGetUBound(a, d, &highs[d - 1]);
        text += (d > 1 ? "," : "") + std::to_string(lows[d - 1]) + ".." + std::to_string(highs[d - 1]);
    }
    text += "](";
    // Elements in storage order: the first index runs fastest.
    LONG index[8];
    for (UINT d = 0; d < dims; ++d) index[d] = lows[d];
    bool first = true, done = dims == 0;
    // A dimension whose upper bound lies below its lower one has no elements, so the loop must not
    // read even the first; the text then ends in "()".
    for (UINT d = 0; d < dims; ++d)
        if (highs[d] < lows[d]) done = true;
    while (!done) {
        VARIANT element;
        VariantInit(&element);
        if (type == VT_VARIANT) {
            SafeArrayGetElement(a, index, &element);
        } else {
            // A typed array yields the bare value without a VARIANT around it. The union's members
            // share one address, so the bytes land where the type set next will look for them.
            SafeArrayGetElement(a, index, &element.llVal);
            element.vt = type;
        }
        text += (first ? "" : " ") + DescribeVariant(element);
        // SafeArrayGetElement copies, so a string or an interface in element is owned here and has
        // to be released.
        VariantClear(&element);
        first = false;
        UINT d = 0;
        // Counts like an odometer: with bounds 0..1 and 1..3 the order is (0,1), (1,1), (0,2) and
        // so on. An index past its bound goes back to the low one and carries into the next
        // dimension; when all of them wrap, d reaches dims and the walk ends.
        for (; d < dims; ++d) {
            if (++index[d] <= highs[d]) break;
            index[d] = lows[d];
        }
        done = d == dims;
    }
    return text + ")";
}

}  // namespace

std::string AnsiOf(const wchar_t* text, UINT length) {
    if (!text || !length) return "";
    // The first call measures the bytes and the second writes them, since the two lengths differ:
    // "日本" is two units but four bytes. Passing the length keeps embedded zeros and adds no
    // terminator.
    const int size = WideCharToMultiByte(932, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(932, 0, text, static_cast<int>(length), ansi.data(), size, nullptr, nullptr);
    return ansi;
}

std::string DescribeVariant(const VARIANT& v) {
    // VT_ARRAY is a flag combined with the element type, so it has to be tested before the switch,
    // which compares whole type values.
    if (v.vt & VT_ARRAY) return DescribeArray((v.vt & VT_BYREF) ? *v.pparray : v.parray);
    if (v.vt == (VT_VARIANT | VT_BYREF)) return "REF:" + DescribeVariant(*v.pvarVal);
    switch (v.vt) {
    case VT_EMPTY: return "EMPTY";
    case VT_NULL: return "NULL";
    case VT_I2: return "I2:" + std::to_string(v.iVal);
    case VT_I4: return "I4:" + std::to_string(v.lVal);
    case VT_UI1: return "UI1:" + std::to_string(v.bVal);
    case VT_I1: return "I1:" + std::to_string(v.cVal);
    case VT_UI2: return "UI2:" + std::to_string(v.uiVal);
    case VT_UI4: return "UI4:" + std::to_string(v.ulVal);
    case VT_I8: return "I8:" + std::to_string(v.llVal);
    case VT_R4: return Number("R4:%g", v.fltVal);
    // Seventeen significant digits tell any two doubles apart, while 2.5 still prints as "2.5".
    case VT_R8: return Number("R8:%.17g", v.dblVal);
    case VT_CY: return "CY:" + std::to_string(v.cyVal.int64);
    case VT_DATE: return Number("DATE:%.17g", v.date);
    // COM's true is -1, so it is logged as "BOOL:-1".
    case VT_BOOL: return "BOOL:" + std::to_string(v.boolVal);
    case VT_ERROR: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "ERROR:%08lX", static_cast<unsigned long>(v.scode));
        return buffer;
    }
    // The length comes from the BSTR itself; a null one counts as length 0 and is logged as
    // "BSTR:" with nothing after it.
    case VT_BSTR: return "BSTR:" + AnsiOf(v.bstrVal, SysStringLen(v.bstrVal));
    case VT_DISPATCH: {
        if (!v.pdispVal) return "DISPATCH:nil";
        char buffer[32];
        // The address serves as identity: two arguments with the same text were the same
        // interface.
        std::snprintf(buffer, sizeof buffer, "DISPATCH:%p", static_cast<void*>(v.pdispVal));
        return buffer;
    }
    // By-reference values other than arrays and variants also end here; a VT_I4 by reference is 3
    // + 16384 and gives "VT:16387".
    default: return "VT:" + std::to_string(v.vt);
    }
}

void LogLine(const std::string& line) {
    std::lock_guard<std::mutex> hold(LogLock);
    LogText += line;
    LogText += '\n';
}

// The log since the last clearing, for the tests (exported).
extern "C" const char* TestServerLog() {
    // Static, so the returned pointer outlives the call and later log lines do not disturb it. The
    // next call overwrites the copy, so a caller should take the text over before asking again.
    static std::string copy;
    std::lock_guard<std::mutex> hold(LogLock);
    copy = LogText;
    return copy.c_str();
}

extern "C" void TestServerClearLog() {
    std::lock_guard<std::mutex> hold(LogLock);
    LogText.clear();
}

extern "C" LONG TestServerReferences() { return OutstandingReferences; }
