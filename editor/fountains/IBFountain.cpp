/*
 * Supplies the shared highlighting machinery with what it needs to colour SQL scripts. The
 * fountain holds the colour objects, the comment bracket, the ".sql" extension and the keyword
 * list, and names the parser class that belongs to it. That parser installs one handler of its own
 * on top of the inherited table, then answers colour requests by casting its fountain back to
 * TIBFountain and reading the colours from there. Both classes must therefore be used as a pair:
 * the cast is unchecked.
 */
#include "editor/fountains/IBFountain.h"

#include "framework/core/Properties.h"

// Function-local statics are built on the first call, so the returned reference, and the address
// GetParserClass takes in the same way, stay valid for the rest of the run.
const TClassInfo& TIBFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TIBFountain::Ank, &TIBFountain::SetAnk>("Ank", TypeInfos::FountainColor),
        Property<&TIBFountain::DBCS, &TIBFountain::SetDBCS>("DBCS", TypeInfos::FountainColor),
        Property<&TIBFountain::Int, &TIBFountain::SetInt>("Int", TypeInfos::FountainColor),
        Property<&TIBFountain::Str, &TIBFountain::SetStr>("Str", TypeInfos::FountainColor),
        Property<&TIBFountain::Symbol, &TIBFountain::SetSymbol>("Symbol", TypeInfos::FountainColor),
    };
    static const TClassInfo info = ClassInfoOf<TIBFountain>("TIBFountain", &TFountain::StaticClass(), props);
    return info;
}

// InitDefaults is called here because a virtual call made during the base constructor would still
// resolve to TFountain and could not reach the overrides of this class.
TIBFountain::TIBFountain(TComponent* owner) : TFountain(owner) { InitDefaults(); }

void TIBFountain::CreateFountainColors() {
    // A colour declared with TESS_FOUNTAIN_COLOR in the header must be listed here too, or this
    // method leaves its field without an object.
    for (auto* color : {&FAnk, &FDBCS, &FInt, &FStr, &FSymbol}) *color = CreateFountainColor();
}

TClass TIBFountain::GetParserClass() { return &TIBFountainParser::StaticClass(); }

// Comments are a bracket and not a byte handler, so they arrive as tokBracket and take the colour
// of their item; the class needs no comment colour of its own.
void TIBFountain::InitBracketItems() { AddBracket("/*", "*/"); }

void TIBFountain::InitFileExtList() { FileExtList()->Add(".sql"); }

// Many keywords are kept cut to their first seven letters; such an entry matches only a token of
// exactly those letters. Users' stored lists were made from this one.
void TIBFountain::InitReserveWordList() {
    AddReserveWords({
        "ACTION", "ACTIVE", "ADD", "ADMIN", "AFTER", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "ASCENDI", "AT",
        "AUTO", "AUTODDL", "AVG", "BASED", "BASENAM", "BASE_NA", "BEFORE", "BEGIN", "BETWEEN", "BLOB",
        "BLOBEDI", "BUFFER", "BY", "CACHE", "CASCADE", "CAST", "CHAR", "CHARACT", "CHAR_LE", "CHECK", "CHECK_P",
        "COLLATE", "COLLATI", "COLUMN", "COMMIT", "COMMITT", "COMPILE", "COMPUTE", "CLOSE", "CONDITI",
        "CONNECT", "CONSTRA", "CONTAIN", "CONTINU", "COUNT", "CREATE", "CSTRING", "CURRENT", "CURSOR",
        "DATABAS", "DATE", "DAY", "DB_KEY", "DEBUG", "DEC", "DECIMAL", "DECLARE", "DEFAULT", "DELETE", "DESC",
        "DESCEND", "DESCRIB", "DESCRIP", "DISCONN", "DISPLAY", "DISTINC", "DO", "DOMAIN", "DOUBLE", "DROP",
        "ECHO", "EDIT", "ELSE", "END", "ENTRY_P", "ESCAPE", "EVENT", "EXCEPTI", "EXECUTE", "EXISTS", "EXIT",
        "EXTERN", "EXTERNA", "EXTRACT", "FETCH", "FILE", "FILTER", "FLOAT", "FOR", "FOREIGN", "FOUND",
        "FREE_IT", "FROM", "FULL", "FUNCTIO", "GDSCODE", "GENERAT", "GEN_ID", "GLOBAL", "GOTO", "GRANT",
        "GROUP", "GROUP_C", "HAVING", "HELP", "HOUR", "IF", "IMMEDIA", "IN", "INACTIV", "INDEX", "INDICAT",
        "INIT", "INNER", "INPUT", "INPUT_T", "INSERT", "INT", "INTEGER", "INTO", "IS", "ISOLATI", "ISQL",
        "JOIN", "KEY", "LC_MESS", "LC_TYPE", "LEFT", "LENGTH", "LEV", "LEVEL", "LIKE", "LOGFILE", "LOG_BUF",
        "LONG", "MANUAL", "MAX", "MAXIMUM", "MAX_SEG", "MERGE", "MESSAGE", "MIN", "MINIMUM", "MINUTE",
        "MODULE_", "MONTH", "NAMES", "NATIONA", "NATURAL", "NCHAR", "NO", "NOAUTO", "NOT", "NULL", "NUMERIC",
        "NUM_LOG", "OCTET_L", "OF", "ON", "ONLY", "OPEN", "OPTION", "OR", "ORDER", "OUTER", "OUTPUT", "OUTPUT_",
        "OVERFLO", "PAGE", "PAGELEN", "PAGES", "PAGE_SI", "PARAMET", "PASSWOR", "PLAN", "POSITIO", "POST_EV",
        "PRECISI", "PREPARE", "PROCEDU", "PROTECT", "PRIMARY", "PRIVILE", "PUBLIC", "QUIT", "RAW_PAR", "RDB",
        "READ", "REAL", "RECORD_", "REFEREN", "RELEASE", "RESERV", "RESERVI", "RESTRIC", "RETAIN", "RETURN",
        "RETURNI", "RETURNS", "REVOKE", "RIGHT", "ROLE", "ROLLBAC", "RUNTIME", "SCHEMA", "SECOND", "SEGMENT",
        "SELECT", "SET", "SHADOW", "SHARED", "SHELL", "SHOW", "SINGULA", "SIZE", "SMALLIN", "SNAPSHO", "SOME",
        "SORT", "SQLCODE", "SQLERRO", "SQLWARN", "STABILI", "STARTIN", "STARTS", "STATEME", "STATIC", "STATIST",
        "SUB_TYP", "SUM", "SUSPEND", "TABLE", "TERMINA", "THEN", "TIME", "TIMESTA", "TO", "TRANSAC", "TRANSLA",
        "TRIGGER", "TRIM", "TYPE", "UNCOMMI", "UNION", "UNIQUE", "UPDATE", "UPPER", "USER", "USING", "VALUE",
        "VALUES", "VARCHAR", "VARIABL", "VARYING", "VERSION", "VIEW", "WAIT", "WEEKDAY", "WHEN", "WHENEVE",
        "WHERE", "WHILE", "WITH", "WORK", "WRITE", "YEAR", "YEARDAY"});
}

const TClassInfo& TIBFountainParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TIBFountainParser>("TIBFountainParser", &TFountainParser::StaticClass());
    return info;
}

TIBFountainParser::TIBFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

void TIBFountainParser::InitMethodTable() {
    // The inherited table goes in first, so that the quote entry below replaces what the base set
    // and is not overwritten by it.
    TFountainParser::InitMethodTable();
    SetByteProc('\'', &TIBFountainParser::SingleQuotationProc);
}

TFountainColor* TIBFountainParser::TokenToFountainColor() {
    auto* f = static_cast<TIBFountain*>(FFountain);
    // Asked before the kind is looked at, so a listed word gets the reserve colour whatever kind
    // the scan gave it.
    if (IsReserveWord()) return f->Reserve();
    switch (FToken) {
    case tokBracket: return BracketColor();
    // These kinds have no colour in this dialect, so a caller must be ready for a null result.
    case tokHex:
    case tokDoubleQuote: return nullptr;
    // The list is positional: symbol, integer, comment, reserve, word, double-byte, string. The
    // third place is null because comments were already answered as brackets above.
    default: return ClassColor(FToken, {f->Symbol(), f->Int(), nullptr, f->Reserve(), f->Ank(), f->DBCS(), f->Str()});
    }
}
